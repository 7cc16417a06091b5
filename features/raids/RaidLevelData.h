#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// A row of the RaidLevels table as written: one stage of a raid, the lists as comma-separated texts.
struct RaidLevelDataRaw {
  std::string RaidID;
  // The stage number as written; the stage order is the order of the rows.
  std::int32_t RaidFight = 0;
  std::string MobsterIDs;
  std::int32_t BasePower = 0;
  std::string Rewards;
  DROMAK_RECORD(RaidLevelDataRaw, RaidID, RaidFight, MobsterIDs, BasePower, Rewards)
  friend bool operator==(const RaidLevelDataRaw&, const RaidLevelDataRaw&) = default;
};

// One stage as the levels provider keeps it: the enemy gang presets and reward ids split and trimmed.
struct RaidLevelData {
  std::string RaidID;
  std::int32_t RaidFight = 0;
  std::vector<std::string> MobsterIDs;
  // Enemy squad power before the difficulty's enemy coefficient.
  std::int32_t BasePower = 0;
  std::vector<std::string> Rewards;
  friend bool operator==(const RaidLevelData&, const RaidLevelData&) = default;
};
