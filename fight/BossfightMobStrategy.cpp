/*
 * Builds the district boss's gang, either fresh from preset ids or again from a saved lineup. Both
 * paths meet in Build, which names the gang, has the facade make the cards and passes each
 * member's share through AdjustMobsterPower. The district is read from the storage at each use, so
 * the boss row and the cap follow the player's current district.
 */
#include "fight/BossfightMobStrategy.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

BossfightMobStrategy::BossfightMobStrategy(std::shared_ptr<IBossDataProvider> bosses,
                                           std::shared_ptr<IMapGangPowerDataProvider> mapGangPower,
                                           std::shared_ptr<IDistrictsStorage> districts,
                                           std::shared_ptr<IMobGenerationFacade> facade,
                                           std::shared_ptr<IDromakLocalizationProvider> localization)
    : _bosses(std::move(bosses)),
      _mapGangPower(std::move(mapGangPower)),
      _districts(std::move(districts)),
      _facade(std::move(facade)),
      _localization(std::move(localization)) {}

// Looks the row up anew on each call and logs when there is none; callers must handle null.
std::shared_ptr<const BossData> BossfightMobStrategy::Row() const {
  const std::int32_t district = _districts->DistrictIndex();
  auto row = _bosses->GetBossData(district);
  if (!row) engine::Log::Error(fmt::format("[BossfightMobStrategy] Boss data for map {0} could not be found.", district));
  return row;
}

MobData BossfightMobStrategy::Generate(const std::vector<std::string>& presetIds) {
  const GangEntries entries = _facade->GetDromaksFromPresets(presetIds);
  const auto row = Row();
  const float factor = row ? row->PowerFactor : 0.0f;
  // The product is truncated, then capped: factor 1.5 and player power 1001 give 1501, and a cap
  // of 1400 lowers that to 1400. Without a row the factor is 0, and so is the power before the
  // cap.
  const auto power = static_cast<std::int32_t>(factor * static_cast<float>(MaxPlayerPower()));
  return Build(entries, std::min(power, _mapGangPower->GetBossMaxPower(_districts->DistrictIndex())));
}

MobData BossfightMobStrategy::GenerateFromInfo(const MobInfo& savedInfo) {
  // The saved total is used as it is, without the row's PowerFactor or the total cap; Boss members
  // still go through AdjustMobsterPower.
  return Build(_facade->ResolveDromaks(savedInfo), static_cast<std::int32_t>(savedInfo.power));
}

std::int32_t BossfightMobStrategy::AdjustMobsterPower(std::int32_t powerPerMobster, ERarity rarity) {
  if (rarity != ERarity::Boss) return powerPerMobster;
  const auto row = Row();
  // Without a row the share keeps its size but is still capped. With factor 1.5 and cap 400, a
  // share of 300 becomes 450 and then 400.
  const float factor = row ? row->BossPowerFactor : 1.0f;
  return std::min(static_cast<std::int32_t>(static_cast<float>(powerPerMobster) * factor),
                  _mapGangPower->GetBossMaxPower(_districts->DistrictIndex()));
}

MobData BossfightMobStrategy::Build(const GangEntries& entries, std::int32_t power) {
  std::string key = BossNameKey(entries);
  if (entries.empty())
    engine::Log::Error("[BossfightMobStrategy] The boss gang has no characters; it is built without cards or name.");
  std::vector<DromakCard> cards = _facade->BuildCardsWithAdjustedPower(
      entries, power, [this](std::int32_t share, ERarity rarity) { return AdjustMobsterPower(share, rarity); });
  return _facade->BuildMobData(std::move(cards), EFightType::Bossfight, std::move(key));
}

// The boss's own character names the gang: the first entry past the ordinary ids, else the first entry.
std::string BossfightMobStrategy::BossNameKey(const GangEntries& entries) const {
  if (entries.empty() || !_localization) return {};
  // Ids 12, 1003, 1005 give 1003; with 12 and 15 alone the first entry, 12, stays.
  std::int32_t id = entries.front().first;
  for (const GangEntry& entry : entries)
    if (entry.first > 999) {
      id = entry.first;
      break;
    }
  return _localization->GetBossNameKey(id);
}
