/*
 * Answers a district's gang power limits from the rows that InitializeConfig loads, so that call
 * has to come before the getters. All three getters go through RowOf, where the limits switch and
 * the range check live. They turn its null into 0 for the minimum and into FakeMaxPower for a cap.
 */
#include "fight/MapGangPowerDataProvider.h"

#include <utility>

#include <fmt/format.h>

#include "core/MRandom.h"
#include "engine/Log.h"

MapGangPowerDataProvider::MapGangPowerDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void MapGangPowerDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<MapGangPowerData>>(ERemoteConfigs::MapGangPower);
  _data = table ? *table : std::vector<MapGangPowerData>();
}

// The pointer goes into _data, so it must not be kept across another InitializeConfig.
const MapGangPowerData* MapGangPowerDataProvider::RowOf(std::int32_t mapId) const {
  if (!_isLimitsEnabled) return nullptr;
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (mapId >= 0 && static_cast<std::size_t>(mapId) < _data.size()) return &_data[static_cast<std::size_t>(mapId)];
  engine::Log::Error(
      fmt::format("[MapGangPowerDataProvider] No MapGangPower row for district {0}; its gangs are not capped.", mapId));
  return nullptr;
}

std::int32_t MapGangPowerDataProvider::GetMinPower(std::int32_t mapId) {
  const MapGangPowerData* row = RowOf(mapId);
  return row ? row->MinPower : 0;
}

std::int32_t MapGangPowerDataProvider::GetMaxPower(std::int32_t mapId, float randomThreshold) {
  const MapGangPowerData* row = RowOf(mapId);
  if (!row) return FakeMaxPower;
  // With MaxPower 1000 and a threshold of 0.25 the cap lands between 750 and 1250. Without a row
  // nothing is drawn.
  const float r = MRandom::Range(-randomThreshold, randomThreshold);
  return static_cast<std::int32_t>((r + 1.0f) * static_cast<float>(row->MaxPower));
}

std::int32_t MapGangPowerDataProvider::GetBossMaxPower(std::int32_t mapId) {
  const MapGangPowerData* row = RowOf(mapId);
  return row ? row->BossMaxPower : FakeMaxPower;
}
