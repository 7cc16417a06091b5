#pragma once

#include <cstdint>
#include <string>

#include "engine/numeric/Value.h"
#include "engine/serialization/Record.h"

// A row of the pass main table: a setting's name and its value as the JSON reader produced it (integer,
// real or text), converted only when read.
struct DromakPassMainData {
  std::string Name;
  engine::Value Value;
  DROMAK_RECORD(DromakPassMainData, Name, Value)
};

// A row of the pass rewards table: one level of a rewards group (Level above 0) or the group's bonus row
// (BonusEventID above 0). BPexp is the step from the previous level, not a total.
struct DromakPassRewardData {
  std::int32_t EventID = 0;
  std::string RewardsGroupID;
  std::int32_t Level = 0;
  std::int32_t BPexp = 0;
  std::string RewardsFree;
  std::string RewardsPass;
  std::int32_t BonusEventID = 0;
  std::int32_t BonusBPexp = 0;
  std::string BonusReward;
  DROMAK_RECORD(DromakPassRewardData, EventID, RewardsGroupID, Level, BPexp, RewardsFree, RewardsPass,
                BonusEventID, BonusBPexp, BonusReward)
};

// A row of the pass seasons table; the dates are UTC text ("yyyy-MM-dd HH:mm:ss"), the end inclusive.
struct DromakPassSeasonData {
  std::string EventID;
  std::string StartDate;
  std::string EndDate;
  std::string RewardsGroupID;
  std::string QuestsGroupID;
  DROMAK_RECORD(DromakPassSeasonData, EventID, StartDate, EndDate, RewardsGroupID, QuestsGroupID)
};

// A row of the pass quests table, from which the daily tasks' definitions are built.
struct DromakPassQuestDataRaw {
  std::string EventID;
  std::string QuestsGroupID;
  std::string Id;
  std::string Type;
  std::string Goal;
  std::string GoalItem;
  std::int32_t GoalValue = 0;
  std::string Rewards;
  DROMAK_RECORD(DromakPassQuestDataRaw, EventID, QuestsGroupID, Id, Type, Goal, GoalItem, GoalValue, Rewards)
};

// One level of the current season, copied from its row.
struct DromakPassLevelData {
  std::int32_t EventID = 0;
  std::int32_t Level = 0;
  std::int32_t BPexp = 0;
  std::string RewardsFree;
  std::string RewardsPass;
};
