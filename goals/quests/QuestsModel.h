#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"
#include "goals/trackers/EventTrackerData.h"

// The quest save: one record per quest of the play-through, in the order the quests were added.
struct QuestsModel {
  // One saved quest: its state as the JSON text of its number, its trackers' progress records (typed) and
  // its activation time in the "u" pattern, empty when it was never activated.
  struct QuestData {
    std::string Id;
    std::string SerializedState;
    std::shared_ptr<EventTrackerData> TriggerData;
    std::shared_ptr<EventTrackerData> GoalData;
    std::string SerializedActivationTime;
    DROMAK_RECORD(QuestData, Id, SerializedState, TriggerData, GoalData, SerializedActivationTime)
  };

  std::string Version = "1.36.0";
  // Held by pointer: a record handed to the storage is the stored one, so a change to it changes the save.
  std::vector<std::shared_ptr<QuestData>> QuestsData;

  DROMAK_RECORD(QuestsModel, Version, QuestsData)
};

DROMAK_TYPE(QuestsModel, "Quests.QuestsModel")
