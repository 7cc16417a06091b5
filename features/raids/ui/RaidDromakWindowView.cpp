/*
 * Adds a raid section to the two character windows, comparing the roster card's stats with those
 * of the raid fighter. OpenRaid binds the services, lets the section keep its own copies of
 * fighter and card, and then opens the window. OnShow draws from those copies and OnHide clears
 * them, so the section's content lasts for one showing. The plain and the shards window differ in
 * the services they bind and share everything else through RaidStatsSection.
 */
#include "features/raids/ui/RaidDromakWindowView.h"

#include <cmath>
#include <string>
#include <utility>

#include "characters/IDromakAbilityDataProvider.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "characters/IShardsController.h"
#include "characters/shards/IDromakRankUpUIController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/windows/IDromakWindowHost.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/StatContainers.h"
#include "ui/drawers/MDrawer.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

constexpr const char* RaidStatsHeader = "В рейде (база → рейд)";

// Reads a stat as a float whether the card holds it as a whole number or as a fraction. An empty
// result, or a value of another type, counts as 0, so the row is still drawn.
float BaseValue(const StatResult& value) {
  if (!value) return 0;
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return static_cast<float>(*whole);
  if (const auto* fraction = std::get_if<float>(&*value)) return *fraction;
  return 0;
}

// To the nearest integer, a tie to the even one.
float Whole(float value) {
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(value);
}

}  // namespace

void RaidStatsSection::Keep(const RaidDromakWindowData& data, IDromaksStorage* roster) {
  fighter = data.fighter;
  // Reset before the lookup, so that a missing roster or an unknown character leaves no card from
  // an earlier opening. The card found is copied, so later changes in the roster don't reach a
  // window that is already open.
  baseCard.reset();
  if (roster)
    if (const DromakCard* card = roster->GetDromakCard(data.dromakID)) baseCard = *card;
}

void RaidStatsSection::Show(IStatIconProvider* icons, IStatsLocalizationProvider* texts) {
  if (fighter && baseCard) Draw(*baseCard, *fighter, icons, texts);
}

void RaidStatsSection::Hide() {
  Clear();
  // Forgetting both keeps a later OnShow without a new OpenRaid from drawing the previous
  // character's stats.
  fighter.reset();
  baseCard.reset();
}

void RaidStatsSection::Clear() {
  // Destroys each row's whole game object, not just its drawer, since Draw instantiates a complete
  // object per row.
  for (auto& row : rows)
    if (row) engine::Object::Destroy(row->gameObject());
  rows.clear();
  if (_raidStatsHeader) _raidStatsHeader->gameObject().SetActive(false);
  if (_raidStatsRoot) _raidStatsRoot->SetActive(false);
}

void RaidStatsSection::Draw(const DromakCard& card, const RaidFighterStats& fighter, IStatIconProvider* icons,
                            IStatsLocalizationProvider* texts) {
  // Clearing first makes repeated drawing replace the rows instead of adding a second set.
  Clear();
  if (_raidStatsRoot) _raidStatsRoot->SetActive(true);
  if (_raidStatsHeader) {
    _raidStatsHeader->gameObject().SetActive(true);
    _raidStatsHeader->SetText(RaidStatsHeader);
  }
  // Without a container or a row template the section still shows its root and header, only
  // without rows.
  if (!_raidStatsContainer || !_raidStatRowTemplate) return;
  struct Row {
    EStatType type;
    float base, raid;
    bool percent;
  };
  // Health and damage are shown as whole numbers, but the base is rounded and the raid value is
  // cut off: a base of 120.6 shows as 121, a raid value of 120.6 as 120. The fighter's cooldown is
  // multiplied by 1000 and rounded, so 1.25 becomes 1250, while the card's cooldown is taken as it
  // is. Only the two chances are formatted as percentages. The order here is the order on screen.
  const Row table[] = {
      {EStatType::HP, Whole(BaseValue(card.GetStatValue(EStatType::HP))), std::trunc(fighter.maxHealth),
       false},
      {EStatType::Damage, Whole(BaseValue(card.GetStatValue(EStatType::Damage))), std::trunc(fighter.damage),
       false},
      {EStatType::AttackCooldown, BaseValue(card.GetStatValue(EStatType::AttackCooldown)),
       std::nearbyint(fighter.attackCooldown * 1000.0f), false},
      {EStatType::AttackCritChance, BaseValue(card.GetStatValue(EStatType::AttackCritChance)),
       fighter.attackCritChance, true},
      {EStatType::AttackCritFactor, BaseValue(card.GetStatValue(EStatType::AttackCritFactor)),
       fighter.attackCritFactor, false},
      {EStatType::EvadeChance, BaseValue(card.GetStatValue(EStatType::EvadeChance)), fighter.evadeChance,
       true},
  };
  for (const Row& row : table) {
    engine::GameObject& made =
        engine::Instantiate(_raidStatRowTemplate->gameObject(), _raidStatsContainer.get());
    auto* drawer = made.GetComponent<MDrawer>();
    // A copy without a drawer can't show anything, so it is destroyed at once and doesn't enter
    // the rows.
    if (!drawer) {
      engine::Object::Destroy(made);
      continue;
    }
    // Switched on explicitly, so the template itself may stay inactive in the window.
    made.SetActive(true);
    const std::string value =
        MFormat::StatValue(row.base, row.percent) + " → " + MFormat::StatValue(row.raid, row.percent);
    // The damage row gets no icon even when an icon provider is present. Without a text provider
    // the stat's name stays empty and the values are still shown.
    drawer->Init(
        MDrawer::Values{row.type == EStatType::Damage || !icons ? nullptr : icons->GetStatIcon(row.type),
                        texts ? texts->GetStat(row.type) : std::string(), value});
    drawer->Draw();
    // Clear finds the rows to destroy through this list, so each row drawn has to be added to it.
    rows.emplace_back(drawer);
  }
}

// Fetches the window's services from the service locator by type and hands them to the base
// window; the tutorial controller is passed as optional.
void RaidDromakWindowView::BindLocated() {
  InstallBindings(LocatedService<IStatIconProvider>(), LocatedService<IDromakWindowHost>(),
                  LocatedService<IHeroDromakSource>(), LocatedService<IDromaksStorage>(),
                  LocatedService<IDromakPopupTooltipController>(),
                  LocatedService<IDromakRarityDetailsProvider>(),
                  LocatedService<IDromakLocalizationProvider>(), LocatedService<IStatsLocalizationProvider>(),
                  engine::di::Optional<ITutorialController>(LocatedService<ITutorialController>()));
}

void RaidDromakWindowView::Awake() {
  DromakWindowView::Awake();
  BindLocated();
}

// Binds again, so that the roster lookup doesn't depend on Awake having run. Keep has to read the
// data before Open, which takes it by move.
void RaidDromakWindowView::OpenRaid(RaidDromakWindowData value) {
  BindLocated();
  raidStats.Keep(value, _dromaksStorage.get());
  Open(std::move(value));
}

void RaidDromakWindowView::OnShow() {
  DromakWindowView::OnShow();
  // Drawn after the base window's own OnShow, from what OpenRaid kept; a window opened without a
  // fighter gets no section.
  raidStats.Show(_statIconProvider.get(), _statsLocalizationProvider.get());
}

void RaidDromakWindowView::OnHide() {
  DromakWindowView::OnHide();
  raidStats.Hide();
}

// The shards window needs a longer list than the plain one; its shards, rank-up and exchange
// controllers are passed as optional.
void RaidDromakWindowView_Shards::BindLocated() {
  InstallBindings(
      LocatedService<IStatIconProvider>(), LocatedService<IDromakPowerCalculator>(),
      LocatedService<IDromakAbilityDataProvider>(), LocatedService<IDromakCardPortraitProvider>(),
      LocatedService<IDromakRarityDetailsProvider>(), LocatedService<IDromakLocalizationProvider>(),
      LocatedService<IFightLocalizationProvider>(), LocatedService<IDromakWindowHost>(),
      LocatedService<IHeroDromakSource>(), LocatedService<IDromaksStorage>(),
      LocatedService<IDromakPopupTooltipController>(),
      engine::di::Optional<IShardsController>(LocatedService<IShardsController>()),
      engine::di::Optional<IDromakRankUpUIController>(LocatedService<IDromakRankUpUIController>()),
      engine::di::Optional<IDromakShardsExchangeUIController>(
          LocatedService<IDromakShardsExchangeUIController>()),
      LocatedService<IStatsLocalizationProvider>());
}

void RaidDromakWindowView_Shards::Awake() {
  DromakWindowView_Shards::Awake();
  BindLocated();
}

// Keeps the same order as the plain window: bind, keep, then move the data into Open.
void RaidDromakWindowView_Shards::OpenRaid(RaidDromakWindowData value) {
  BindLocated();
  raidStats.Keep(value, _dromaksStorage.get());
  Open(std::move(value));
}

void RaidDromakWindowView_Shards::OnShow() {
  DromakWindowView_Shards::OnShow();
  raidStats.Show(_statIconProvider.get(), _statsLocalizationProvider.get());
}

void RaidDromakWindowView_Shards::OnHide() {
  DromakWindowView_Shards::OnHide();
  raidStats.Hide();
}
