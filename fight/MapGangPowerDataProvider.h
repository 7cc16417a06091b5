#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/IMapGangPowerDataProvider.h"
#include "fight/MapGangPowerData.h"
#include "startup/foundation/Initializables.h"

// The MapGangPower rows in table order, read once in the configuration phase, and the limits switch (on at
// every start, kept in memory only). A district without a row is logged and answered as with the limits
// off, so a short table never caps a district's gangs at 0.
class MapGangPowerDataProvider final : public IMapGangPowerDataProvider, public IConfigDataProviderInitializer {
 public:
  static constexpr std::int32_t FakeMaxPower = 999999;

  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IMapGangPowerDataProvider, IConfigDataProviderInitializer>;

  explicit MapGangPowerDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::int32_t GetMinPower(std::int32_t mapId) override;
  std::int32_t GetMaxPower(std::int32_t mapId, float randomThreshold) override;
  std::int32_t GetBossMaxPower(std::int32_t mapId) override;
  void SetLimitsEnabled(bool isLimitsEnabled) override { _isLimitsEnabled = isLimitsEnabled; }

 private:
  // The district's row while the limits are on; null when they are off or the district has none.
  const MapGangPowerData* RowOf(std::int32_t mapId) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<MapGangPowerData> _data;
  bool _isLimitsEnabled = true;
};
