/*
 * Adds the name, health, damage, level cap and copy count to what the base card drawer shows,
 * leaving out a text that is not set. Draw runs the base first, then reads the card back through
 * Card() and ends with DrawCards for the copy count. The rank star pulse runs apart from drawing:
 * it loops until it is stopped or the drawer is destroyed.
 */
#include "characters/cards/DetailedDromakCardDrawer.h"

#include <string>

#include "characters/DromakRarityDetails.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/StatContainers.h"

namespace {

// An empty result gives 0, and a fraction is cut toward zero, so 12.9 shows as 12.
std::int32_t DetailedWholeStat(const StatResult& value) {
  if (!value) return 0;
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return *whole;
  if (const auto* fraction = std::get_if<float>(&*value)) return static_cast<std::int32_t>(*fraction);
  return 0;
}

}  // namespace

// The pulse, its star and the set of logged rarities are not taken over, so stopping one drawer's
// pulse leaves the other's running.
DetailedDromakCardDrawer::DetailedDromakCardDrawer(const DetailedDromakCardDrawer& other)
    : DromakCardDrawer(other),
      nameText(other.nameText),
      healthText(other.healthText),
      damageText(other.damageText),
      _cardsText(other._cardsText),
      _maxLevelText(other._maxLevelText) {}

void DetailedDromakCardDrawer::Draw(const DromakCardDrawerData& data) {
  DromakCardDrawer::Draw(data);
  const DromakCard& card = Card();
  const auto info = card.DromakInfo();
  if (nameText) nameText->SetText(info ? info->localizedName() : "");
  if (healthText)
    healthText->SetText("<sprite name=\"Health_Stat\">" +
                        std::to_string(DetailedWholeStat(card.GetStatValue(EStatType::HP))));
  if (damageText)
    damageText->SetText("<sprite name=\"Damage_Stat\">" +
                        std::to_string(DetailedWholeStat(card.GetStatValue(EStatType::Damage))));
  const auto rarity = LocatedService<IDromakRarityDetailsProvider>();
  if (_maxLevelText) {
    const auto texts = LocatedService<IFightLocalizationProvider>();
    // Without the rarity service the cap shows as 0; without the texts service the bare number is
    // shown.
    const std::int32_t cap = rarity ? rarity->GetMaxLevelForRank(card) : 0;
    _maxLevelText->SetText(" / " + (texts ? engine::text::Format(engine::CultureInfo::Current(),
                                                                 texts->LevelShortLocalized(), cap)
                                          : std::to_string(cap)));
  }
  DrawCards();
}

void DetailedDromakCardDrawer::DrawCards() {
  if (!_cardsText) return;
  const DromakCard& card = Card();
  const auto rarity = LocatedService<IDromakRarityDetailsProvider>();
  const ERarity cardRarity = card.Rarity();
  // Stays when the service or the count is missing.
  std::string needed = "--";
  if (rarity) {
    const std::vector<std::int32_t>& required = rarity->GetCardData(cardRarity).CardsForMergeRequiredByRank;
    // At the rarity's highest rank the count of the rank itself is shown.
    const std::int32_t index = rarity->IsMaxRank(card.rank, cardRarity) ? card.rank : card.rank + 1;
    // Below the highest rank, rank 2 reads entry 3. An index outside the table warns once per
    // rarity, since insert succeeds only the first time.
    if (index >= 0 && index < static_cast<std::int32_t>(required.size()))
      needed = engine::text::Format(engine::CultureInfo::Current(), "{0:00}",
                                    required[static_cast<std::size_t>(index)]);
    else if (_missingMergeCountLogged.insert(cardRarity).second)
      engine::Log::Warning("[DetailedDromakCardDrawer] No merge count for rank index " +
                           std::to_string(index) + " of rarity " + engine::Enum::ToString(cardRarity));
  }
  // Both numbers are padded to two digits: 3 copies of 10 give "03 / 10".
  _cardsText->SetText(engine::text::Format(engine::CultureInfo::Current(), "{0:00}", card.count) + " / " +
                      needed);
}

void DetailedDromakCardDrawer::AnimateRangStar(std::int32_t dromakCardRank) {
  if (IsRankStarPulsing()) return;
  // Ranks count from 1, icons from 0: rank 1 pulses the first icon, while rank 0 gives -1 and does
  // nothing.
  const std::int32_t index = dromakCardRank - 1;
  if (index < 0 || index >= static_cast<std::int32_t>(rangIcons.size()) ||
      !rangIcons[static_cast<std::size_t>(index)])
    return;
  engine::Transform& star = rangIcons[static_cast<std::size_t>(index)]->transform();
  _pulsingStar = &star;
  auto pulse = engine::tween::DOScale(star, 1.3f, 0.5f);
  pulse->SetEase(engine::tween::Ease::InOutSine);
  // Endless: half a second up to 1.3, half a second back.
  pulse->SetLoops(-1, engine::tween::LoopType::Yoyo);
  pulse->SetTarget(star);
  _rankStarPulse = pulse;
}

void DetailedDromakCardDrawer::StopRankStarPulseAnimation() {
  if (_rankStarPulse) std::exchange(_rankStarPulse, nullptr)->Kill();
  // The kill can come mid-swing, so the scale is put back to 1 by hand.
  if (_pulsingStar) _pulsingStar->SetLocalScale({1, 1, 1});
  _pulsingStar = {};
}

// The endless tween never finishes by itself, so it is killed here; the star's scale is left
// alone.
void DetailedDromakCardDrawer::OnDestroy() {
  if (_rankStarPulse) std::exchange(_rankStarPulse, nullptr)->Kill();
}
