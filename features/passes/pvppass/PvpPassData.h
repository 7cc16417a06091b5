#pragma once

#include <cstdint>
#include <string>

#include "engine/numeric/Value.h"
#include "engine/serialization/Record.h"

// A row of the PvP pass main table: a setting's name and its value as the JSON reader produced it (integer,
// real or text), converted only when read.
struct PvpPassMainDataRaw {
  std::string Name;
  engine::Value Value;
  DROMAK_RECORD(PvpPassMainDataRaw, Name, Value)
};

// A row of the PvP pass rewards table: a level (Level 1 or more) of one season (EventId) or of every season
// (EventId empty). Points is the step from the previous level, not a total. The bonus columns are read from
// the first row that fills both, whatever its season and level.
struct PvpPassRewardDataRaw {
  std::string EventId;
  std::int32_t Level = 0;
  std::int32_t Points = 0;
  std::string RewardsFree;
  std::string RewardsPass;
  std::int32_t BonusPoints = 0;
  std::string BonusReward;
  DROMAK_RECORD(PvpPassRewardDataRaw, EventId, Level, Points, RewardsFree, RewardsPass, BonusPoints, BonusReward)
};

// One level of the current season, copied from its row.
struct PvpPassLevelData {
  std::int32_t Level = 0;
  std::int32_t Points = 0;
  std::string RewardsFree;
  std::string RewardsPass;
};

// The two reward lines of the PvP pass.
struct PvpPassLines {
  static constexpr std::int32_t Free = 0;
  static constexpr std::int32_t Premium = 1;
};
