#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Quests config read as a quest: its trigger, goal, texts and rewards as written in the table.
struct QuestDataRaw {
  std::string Id;
  std::string MapId;
  std::string Arc;
  std::string Trigger;
  std::string TriggerCheck;
  std::string TriggerItem;
  std::int32_t TriggerValue = 0;
  std::string Goal;
  std::string GoalCheck;
  std::string GoalItem;
  std::int32_t GoalValue = 0;
  std::string QuestDescShort;
  std::string QuestDesc;
  std::string DialogueId1;
  std::string DialogueId2;
  std::string Image;
  std::string Rewards;

  DROMAK_RECORD(QuestDataRaw, Id, MapId, Arc, Trigger, TriggerCheck, TriggerItem, TriggerValue, Goal,
                GoalCheck, GoalItem, GoalValue, QuestDescShort, QuestDesc, DialogueId1, DialogueId2, Image,
                Rewards)

  friend bool operator==(const QuestDataRaw&, const QuestDataRaw&) = default;
};
