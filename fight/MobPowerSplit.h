#pragma once

#include <cstdint>

// How a target power for one enemy card is spent on its level and its rank.
struct MobPowerSplit {
  std::int32_t Level = 1;
  std::int32_t Rank = 1;
  std::int32_t RankSegment = 0;

  friend bool operator==(const MobPowerSplit&, const MobPowerSplit&) = default;
};
