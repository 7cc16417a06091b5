#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the RaidDifficulties table; the levels follow the ascending order of RaidDifficult.
struct RaidDifficultyData {
  std::int32_t RaidDifficult = 0;
  float EnemyPowerCoef = 0;
  float RewardsCoef = 0;
  // Unlocks this level.
  std::string Condition;
  DROMAK_RECORD(RaidDifficultyData, RaidDifficult, EnemyPowerCoef, RewardsCoef, Condition)
  friend bool operator==(const RaidDifficultyData&, const RaidDifficultyData&) = default;
};
