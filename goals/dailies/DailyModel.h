#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "goals/EDailyState.h"
#include "goals/EDailyType.h"
#include "goals/trackers/EventTrackerData.h"

// The pass quests' save: the tasks of each period in draw order, the last resets of the Common and Weekly
// tasks, and the season event the Seasonal tasks were drawn for ("" until a season was drawn).
struct DailyModel {
  // One saved task: its definition's id, its state, its tracker's progress record and its kind.
  struct DailyData {
    std::string DailyID;
    EDailyState State = EDailyState::None;
    std::shared_ptr<EventTrackerData> GoalData;
    EDailyType DailyType = EDailyType::Common;
    // A completed task kept over a reset until its reward is claimed; it leaves the list at its claim.
    bool CarriedOver = false;
    DROMAK_RECORD(DailyData, DailyID, State, GoalData, DailyType, CarriedOver)
  };

  std::string Version = "1.38.0";
  std::vector<DailyData> DailiesData;
  std::vector<DailyData> WeekliesData;
  std::vector<DailyData> SeasonalsData;
  engine::DateTime LastResetTime = engine::DateTime::SpecifyKind(engine::DateTime::MinValue(), engine::DateTimeKind::Utc);
  engine::DateTime LastWeeklyResetTime =
      engine::DateTime::SpecifyKind(engine::DateTime::MinValue(), engine::DateTimeKind::Utc);
  // Empty in a new model, so the first season met is drawn whatever its event id.
  std::string CurrentEventId;

  DROMAK_RECORD(DailyModel, Version, DailiesData, WeekliesData, SeasonalsData, LastResetTime, LastWeeklyResetTime,
                CurrentEventId)
};

using DailyData = DailyModel::DailyData;

DROMAK_TYPE(DailyModel, "Dailies.DailyModel")
