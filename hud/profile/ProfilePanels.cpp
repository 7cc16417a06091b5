#include "hud/profile/ProfilePanels.h"

#include <fmt/format.h>

#include "characters/DromakManager.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "ui/components/UINotification.h"
#include "worldmap/areas/IAreaCompletionBoard.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace profile_panels {

std::string Term(const char* key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : key;
}

void Row(const engine::Ref<KeyValueDrawerUI>& drawer, const char* key, const std::string& value) {
  if (drawer) drawer->Draw(Term(key), value);
}

// A term's "{0}" filled in; a text without the placeholder stays as it is.
std::string Fill(std::string format, const std::string& value) {
  const auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}

}  // namespace profile_panels

void ProfileStatisticsPanel::Draw() {
  const auto dromaks = LocatedService<IDromaksStorage>();
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  const auto available = templates ? templates->FriendlyAvailableDromaks() : nullptr;
  profile_panels::Row(
      _availableDromakDrawer, ProfileStatGangAvailableKey,
      fmt::format("{0}/{1}", dromaks ? dromaks->DromakCards().size() : 0, available ? available->size() : 0));
  DromakManager* manager = DromakManager::inst.get();
  profile_panels::Row(_gangPowerDrawer, ProfileStatGangPowerKey,
                      MFormat::SplitThousands(manager ? manager->GetMaxPlayerEDPS() : 0, true));

  const auto board = LocatedService<IAreaCompletionBoard>();
  const AreaBoardFigures figures = board ? board->Figures().value_or(AreaBoardFigures{}) : AreaBoardFigures{};
  profile_panels::Row(_tradeCountDrawer, ProfileStatTradeCountKey,
                      fmt::format("{0}/{1}", figures.acquiredTrade, figures.allTrade));
  profile_panels::Row(_businessCountDrawer, ProfileStatBusinessCountKey,
                      fmt::format("{0}/{1}", figures.acquiredBusiness, figures.allBusiness));
  profile_panels::Row(_roundIncomeDrawer, ProfileStatRoundIncomeKey,
                      MFormat::CurrencyWithIcon(figures.roundIncome, true, false, false));

  const auto texts = LocatedService<IDistrictAreaLocalizationProvider>();
  const auto districts = LocatedService<IDistrictsStorage>();
  if (_areaNameText && texts)
    _areaNameText->SetText(
        profile_panels::Fill(texts->AreaNameFormatLocalized(),
                             texts->GetAreaNameLocalized(districts ? districts->LastUnlockedDistrict() : 0)));
}

void ProfileStatisticsPanel::Show() {
  gameObject().SetActive(true);
}
void ProfileStatisticsPanel::Hide() {
  gameObject().SetActive(false);
}

void ProfileAchievementsPanel::Draw() {
  engine::Task<> drawing = DrawAsync();
  drawing.Forget();
}

// Least form until AchievementManager exists. There are no achievements to list, so the tab stays empty.
engine::Task<> ProfileAchievementsPanel::DrawAsync() {
  if (_achievementsParent) _achievementsParent->gameObject().SetActive(false);
  co_return;
}

void ProfileAchievementsPanel::Show() {
  gameObject().SetActive(true);
}
void ProfileAchievementsPanel::Hide() {
  gameObject().SetActive(false);
}

void ProfilePremiumPanel::Draw() {
  const auto premium = LocatedService<IPremiumLocalizationProvider>();
  if (!premium) return;
  if (_nextPaymentText) _nextPaymentText->SetText(premium->GetNextPaymentStr());
  const std::vector<std::string> lines = premium->GetPremiumContetnt();
  for (std::size_t i = 0; i < _premiumTexts.size() && i < lines.size(); ++i)
    if (_premiumTexts[i]) _premiumTexts[i]->SetText(lines[i]);
}

void ProfilePremiumPanel::Show() {
  gameObject().SetActive(true);
}
void ProfilePremiumPanel::Hide() {
  gameObject().SetActive(false);
}
