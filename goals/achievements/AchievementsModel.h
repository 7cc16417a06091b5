#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"
#include "goals/achievements/EAchievementState.h"
#include "goals/trackers/EventTrackerData.h"

// The achievements' save: one entry per achievement, in the order the entries were made; never removed.
struct AchievementsModel {
  // One achievement's state and its goal tracker's progress record.
  struct AchievementData {
    std::string Id;
    EAchievementState State = EAchievementState::None;
    std::shared_ptr<EventTrackerData> GoalData;
    DROMAK_RECORD(AchievementData, Id, State, GoalData)
  };

  std::string Version = "1.36.0";
  // Held by pointer: an entry handed out is the stored one.
  std::vector<std::shared_ptr<AchievementData>> AchievementsData;

  DROMAK_RECORD(AchievementsModel, Version, AchievementsData)
};

using AchievementEntry = AchievementsModel::AchievementData;
using AchievementEntryPtr = std::shared_ptr<AchievementEntry>;

DROMAK_TYPE(AchievementsModel, "Achievements.AchievementsModel")
