/*
 * Computes a dromak card's stats and power, and applies upgrades and merges to it. Most values
 * start from the template that DromakInfo finds by ID and are read at the card's level. The power
 * and eDPS members ask DromakPowerCalculator instead, while the static GetEDMG, GetEDPS and GetEHP
 * work from the template alone and feed powerCalculated. Upgrade also raises play events and
 * stores the card.
 */
#include "characters/DromakCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "characters/DromakPowerCalculator.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

constexpr std::int32_t kReferenceDromakId = -100;

// Accepts a float or an integer stat and gives 0 for a missing stat, value or other type, so an
// absent chance simply drops out of the formulas.
float FloatStat(const DromakInfoData& info, EStatType type, std::int32_t level) {
  const StatContainerBase* stat = info.GetStat(type);
  if (!stat) return 0;
  const StatResult value = stat->GetValue(level);
  if (!value) return 0;
  if (const float* f = std::get_if<float>(&*value)) return *f;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&*value)) return static_cast<float>(*i);
  return 0;
}

float IntStat(const DromakInfoData& info, EStatType type, std::int32_t level) {
  return static_cast<float>(IntStatValue(info.GetStat(type), level));
}

}  // namespace

std::shared_ptr<const DromakInfoData> DromakCard::DromakInfo() const {
  // Only a found template is remembered; after a failed lookup the next call tries again.
  if (_cachedDromakInfo) return _cachedDromakInfo;
  if (const auto templates = LocatedService<IDromakTemplatesProvider>())
    _cachedDromakInfo = templates->FindAnyDromakTemplate(ID);
  return _cachedDromakInfo;
}

ERarity DromakCard::Rarity() const {
  const auto info = DromakInfo();
  return info ? info->Rarity : ERarity::Common;
}

std::int32_t DromakCard::power() const {
  const auto* calculator = DromakPowerCalculator::Instance();
  return calculator ? calculator->CalculateStat(*this, EStatType::Power) : 0;
}

std::int32_t DromakCard::eDPS() const {
  const auto* calculator = DromakPowerCalculator::Instance();
  return calculator ? calculator->CalculateStat(*this, EStatType::EDPS) : 0;
}

float DromakCard::levelProgress() const {
  const auto info = DromakInfo();
  const std::int32_t required = info ? IntStatValue(info->GetStat(EStatType::ExpRequired), level) : 0;
  // A requirement of 0 (level 1 of every curve) would divide by zero.
  if (required == 0) return 0;
  // The fraction of the current level's requirement: 30 experience out of 120 gives 0.25.
  return static_cast<float>(experience) / static_cast<float>(required);
}

// Adds experience and spends it level by level. With 10 experience at level 3, a gain of 100 and
// requirements of 50 and 80, the sum 110 pays for level 4 and leaves 60, too little for level 5.
// The result is true if the first level gained stayed below the cap: true here for a cap of 10,
// false for a cap of 4.
bool DromakCard::Upgrade(std::int32_t exp, std::int32_t maxLevel) {
  const std::int32_t startLevel = level;
  bool firstBelowCap = false;
  if (level < maxLevel) {
    // Summed in 64 bits, so a large gain is capped at the 32-bit maximum instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(experience) + exp;
    experience = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    const auto info = DromakInfo();
    const StatContainerBase* curve = info ? info->GetStat(EStatType::ExpRequired) : nullptr;
    // Without a curve the added experience is kept, but no level is gained.
    if (!curve) {
      engine::Log::Error(fmt::format("[DromakCard] Dromak {0} has no ExpRequired curve: no level gained", ID));
    } else {
      std::int32_t required = IntStatValue(curve, level);
      if (experience >= required) {
        experience -= required;
        ++level;
        // Judged on the first level alone: a card that climbs further and ends at the cap still
        // counts.
        firstBelowCap = level != maxLevel;
        while (level < maxLevel) {
          required = IntStatValue(curve, level);
          if (experience < required) break;
          experience -= required;
          ++level;
        }
      }
    }
    // Raised even when no level was gained; the two events below need at least one. All are
    // triggered before the card is stored.
    PlayEvent_UpgradeDromak upgraded;
    upgraded.dromakID = ID;
    upgraded.level = level;
    MEvent::Trigger(upgraded);
    if (level > startLevel) {
      PlayEvent_UpgradeDromak_Levels levels;
      levels.dromakID = ID;
      levels.levelsUpgraded = level - startLevel;
      MEvent::Trigger(levels);
      PlayEvent_Upgrade_N_Dromaks_Levels nLevels;
      nLevels.dromakID = ID;
      nLevels.levelsUpgraded = level - startLevel;
      MEvent::Trigger(nLevels);
    }
  }
  // Experience has no use at the cap, so the remainder is dropped.
  if (level == maxLevel) experience = 0;
  if (const auto storage = LocatedService<IDromaksStorage>()) storage->AddOrReplaceCard(*this);
  return level > startLevel && firstBelowCap;
}

StatResult DromakCard::GetStatValue(EStatType type) const {
  const auto* calculator = DromakPowerCalculator::Instance();
  // Stats that rank affects come from the calculator; the others are read straight from the
  // template's curve at the card's level.
  if (calculator && calculator->IsRankAffected(type)) return StatValueAny(calculator->CalculateStat(*this, type));
  const auto info = DromakInfo();
  const StatContainerBase* stat = info ? info->GetStat(type) : nullptr;
  return stat ? stat->GetValue(level) : std::nullopt;
}

engine::Color DromakCard::GetRarityColor() const { return VezaDB::Color(engine::Enum::ToLowerString(Rarity())); }

void DromakCard::Merge(std::int32_t cardsForMergeRequired) {
  ++rank;
  // The merge uses up the required cards and gives one back: 5 cards with 3 required leave 3.
  // Expects count to cover the cost. Changes only this object and, unlike Upgrade, does not store
  // it.
  count = count - cardsForMergeRequired + 1;
}

// Orders by rarity, rank, level, eDPS and then id, each from high to low. Small key records are
// sorted instead of the cards, and the cards are copied once at the end through their index.
std::vector<DromakCard> DromakCard::SortDromakCards(const std::vector<DromakCard>& cards) {
  // Each card's keys are read once: eDPS is computed on every read.
  struct Keyed {
    std::int32_t rarity, rank, level, edps, id;
    std::size_t at;
  };
  std::vector<Keyed> keys;
  keys.reserve(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const DromakCard& card = cards[i];
    keys.push_back({static_cast<std::int32_t>(card.Rarity()), card.rank, card.level, card.eDPS(), card.ID, i});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
    if (a.rarity != b.rarity) return a.rarity > b.rarity;
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.level != b.level) return a.level > b.level;
    if (a.edps != b.edps) return a.edps > b.edps;
    return a.id > b.id;
  });
  std::vector<DromakCard> sorted;
  sorted.reserve(cards.size());
  for (const Keyed& key : keys) sorted.push_back(cards[key.at]);
  return sorted;
}

// The yardstick for GetEHP: the template whose damage stands for the incoming hit.
std::shared_ptr<const DromakInfoData> DromakCard::referenceInfo() {
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  return templates ? templates->FindAnyDromakTemplate(kReferenceDromakId) : nullptr;
}

// The average damage of one attack, misses included. Damage 100, crit chance 0.2, crit factor 2
// and miss chance 0.1 give 72 from normal hits and 36 from critical ones, 108 in all.
float DromakCard::GetEDMG(const DromakInfoData& info, std::int32_t level) {
  const float damage = IntStat(info, EStatType::Damage, level);
  const float crit = FloatStat(info, EStatType::AttackCritChance, level);
  const float factor = FloatStat(info, EStatType::AttackCritFactor, level);
  const float miss = FloatStat(info, EStatType::MissChance, level);
  return (1 - crit) * (1 - miss) * damage + (factor * damage) * (crit * (1 - miss));
}

float DromakCard::GetEDMG(const DromakCard& card) {
  const auto info = card.DromakInfo();
  return info ? GetEDMG(*info, card.level) : 0;
}

float DromakCard::GetEDPS(const DromakInfoData& info, std::int32_t level) {
  const float cooldown = IntStat(info, EStatType::AttackCooldown, level);
  // The cooldown is in milliseconds: 500 means 2 attacks a second, so 108 per attack becomes 216.
  // A cooldown of 0 gives no finite number, which powerCalculated turns into 0.
  return GetEDMG(info, level) * (1000.0f / cooldown);
}

float DromakCard::GetEDPS(const DromakCard& card) {
  const auto info = card.DromakInfo();
  return info ? GetEDPS(*info, card.level) : 0;
}

float DromakCard::GetEHP(const DromakInfoData& info, std::int32_t level) {
  const auto reference = referenceInfo();
  if (!reference) return 0;
  const float referenceEDMG = GetEDMG(*reference, level);
  const float hp = IntStat(info, EStatType::HP, level);
  const float armor = IntStat(info, EStatType::Armor, level);
  const float evade = FloatStat(info, EStatType::EvadeChance, level);
  // Scales health by the share of reference damage that gets through. With 1000 health, evade
  // chance 0.2, armor 20 and reference damage 100, that share is 0.8 * 0.8 = 0.64, so the result
  // is about 1562.
  return hp / ((1 - evade) * ((referenceEDMG - armor) / referenceEDMG));
}

float DromakCard::GetEHP(const DromakCard& card) {
  const auto info = card.DromakInfo();
  return info ? GetEHP(*info, card.level) : 0;
}

// Health is rounded but damage per second is cut off: 1500.4 and 216.9 become 1500 and 216, then
// (1500 + 864) / 10 = 236.4 gives 236.
std::int32_t DromakCard::powerCalculated() const {
  const auto info = DromakInfo();
  if (!info) return 0;
  const float ehp = std::nearbyint(GetEHP(*info, level));
  const float edps = std::trunc(GetEDPS(*info, level));
  const float value = (ehp + 4 * edps) / 10.0f;
  // Must come before the cast, because converting infinity or NaN to an integer is undefined.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}
