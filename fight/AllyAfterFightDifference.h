#pragma once

#include <cstdint>

// One ally's line on the results screen.
struct AllyAfterFightDifference {
  std::int32_t DromakId = 0;
  std::int32_t GainedXP = 0;
  std::int32_t NewLevel = 0;
  std::int32_t Health = 0;
  // Health over maximum health; 0 when the maximum is below 1.
  float HealthPercent = 0;
  bool HasLeveledUp = false;

  friend bool operator==(const AllyAfterFightDifference&, const AllyAfterFightDifference&) = default;
};
