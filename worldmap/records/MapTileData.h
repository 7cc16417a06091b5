#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"
#include "core/WrappingAdd.h"

// What the records of one district keep per board tile: passes, stops, purchases, fight claims, the
// level count, upgrades and reclaims.
struct MapTileData {
  std::int32_t passCount = 0;
  std::int32_t reachCount = 0;
  std::int32_t bought = 0;
  std::int32_t claimed = 0;
  std::int32_t level = 0;
  std::int32_t upgradeCount = 0;
  std::int32_t reclaimCount = 0;

  MapTileData() = default;
  // The stop count comes first, then the pass count, then the others in field order.
  MapTileData(std::int32_t reachCount, std::int32_t passCount, std::int32_t bought, std::int32_t claimed,
              std::int32_t level, std::int32_t upgradeCount, std::int32_t reclaimCount)
      : passCount(passCount),
        reachCount(reachCount),
        bought(bought),
        claimed(claimed),
        level(level),
        upgradeCount(upgradeCount),
        reclaimCount(reclaimCount) {}

  // All seven fields, the level too; each sum wraps around as a 32-bit count does.
  friend MapTileData operator+(const MapTileData& a, const MapTileData& b) {
    return MapTileData(WrappingAdd(a.reachCount, b.reachCount), WrappingAdd(a.passCount, b.passCount),
                       WrappingAdd(a.bought, b.bought), WrappingAdd(a.claimed, b.claimed),
                       WrappingAdd(a.level, b.level), WrappingAdd(a.upgradeCount, b.upgradeCount),
                       WrappingAdd(a.reclaimCount, b.reclaimCount));
  }
  friend bool operator==(const MapTileData&, const MapTileData&) = default;

  DROMAK_RECORD(MapTileData, passCount, reachCount, bought, claimed, level, upgradeCount, reclaimCount)
};
