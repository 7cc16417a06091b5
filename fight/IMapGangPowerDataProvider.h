#pragma once

#include <cstdint>

// The districts' gang power caps. While the limits are off every cap is the fake maximum and the minimum
// is 0.
class IMapGangPowerDataProvider {
 public:
  virtual ~IMapGangPowerDataProvider() = default;
  virtual std::int32_t GetMinPower(std::int32_t mapId) = 0;
  // The claim cap: trunc((r + 1) * MaxPower), r drawn in [-randomThreshold, +randomThreshold] per call.
  virtual std::int32_t GetMaxPower(std::int32_t mapId, float randomThreshold) = 0;
  virtual std::int32_t GetBossMaxPower(std::int32_t mapId) = 0;
  virtual void SetLimitsEnabled(bool isLimitsEnabled) = 0;
};
