/*
 * Turns the remote Fight table into shared, read-only balance objects and looks them up by
 * district and fight type. InitializeConfig has to run before GetBattleInfo can find a row, and a
 * failed load leaves the list empty, so lookups then return null.
 */
#include "fight/FightDataProvider.h"

#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "fight/FightRowData.h"

namespace {

// The arguments are positional and several share a type, so two swapped columns would still
// compile. In the minimum and maximum pairs the minimum comes first.
std::shared_ptr<const BattleInfoData> BalanceOf(const Fight::Data::FightData& row, EFightType type) {
  return std::make_shared<const BattleInfoData>(
      type, row.MapId, row.DeltaPowerUp, engine::Vector2{row.MinPowerUp, row.MaxPowerUp},
      engine::Vector2{row.PowerDown, row.MaxPowerDown}, engine::Vector2Int{row.MinLaps, row.MaxLaps},
      row.MaxMobsOnBoard, row.MobsQtyPerLap, engine::Vector2{row.MinLootFactor, row.MaxLootFactor},
      engine::Vector2{row.MinRewardFactor, row.MaxRewardFactor}, engine::Vector2{row.MinDmgFactor, row.MaxDmgFactor},
      engine::Vector2{row.MinHpFactor, row.MaxHpFactor});
}

}  // namespace

FightDataProvider::FightDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                     std::shared_ptr<IDistrictsStorage> districts)
    : remoteConfigs_(std::move(remoteConfigs)), districts_(std::move(districts)) {}

void FightDataProvider::InitializeConfig() {
  const auto table = remoteConfigs_->GetData<std::vector<Fight::Data::FightData>>(ERemoteConfigs::Fight);
  // Cleared before the check, so a failed reload leaves no rows of an earlier table behind.
  rows_.clear();
  if (!table || table->empty()) {
    engine::Log::Error("Config: Fight config is null or empty (check baked fallback / offline cache).");
    return;
  }
  for (const Fight::Data::FightData& row : *table) {
    if (engine::text::Trim(row.Type).empty()) continue;
    const auto type = engine::Enum::TryParse<EFightType>(row.Type, true);
    if (!type) {
      engine::Log::Error("Config: Couldn't parse fight type '" + row.Type + "'!");
      continue;
    }
    rows_.push_back(BalanceOf(row, *type));
  }
  if (rows_.empty())
    engine::Log::Error(
        "Config: Fight config has no valid entries (storage cache may be a Url/Hash wrapper — clear app data or "
        "rebake).");
}

// The returned pointer shares ownership, so a balance row in use survives a later reload. Without
// a districts storage the lookup falls back to district 0.
std::shared_ptr<const BattleInfoData> FightDataProvider::GetBattleInfo(std::int32_t, EFightType fightType) const {
  const std::int32_t district = districts_ ? districts_->DistrictIndex() : 0;
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
    if ((*it)->MapID() == district && (*it)->FightType() == fightType) return *it;
  return nullptr;
}
