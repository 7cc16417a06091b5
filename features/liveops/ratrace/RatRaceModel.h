#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"
#include "features/liveops/ratrace/ERatRaceStatus.h"

// One rat race run of one event: its period, the personal milestone track and the stage being raced.
struct RatRaceInstance {
  ERatRaceStatus Status = ERatRaceStatus::NotStarted;
  std::string PeriodId;
  std::string PersonalMilestoneId;
  std::int32_t PersonalMilestoneIndex = 0;
  // Points toward the current milestone only.
  std::int32_t PersonalPoints = 0;
  // The current milestone's reward has been claimed.
  bool PersonalMilestoneCompleted = false;
  std::string CurrentStageId;
  std::int32_t PlayerPoints = 0;
  // The stage's bots in their shuffled order, no duplicates.
  std::vector<std::string> BotIds;
  // The participants that reached the stage goal, in the order they reached it.
  std::vector<std::string> FinishOrder;
  // The standings, first place first; the player is "".
  std::vector<std::string> Leaderboard;
  DROMAK_RECORD(RatRaceInstance, Status, PeriodId, PersonalMilestoneId, PersonalMilestoneIndex, PersonalPoints,
                PersonalMilestoneCompleted, CurrentStageId, PlayerPoints, BotIds, FinishOrder, Leaderboard)
};

// Every rat race run by event id, the events whose ended window is still owed, and the tutorial flags.
struct RatRaceModel {
  std::string Version = "1.41.0";
  std::map<std::string, RatRaceInstance> EventsById;
  std::vector<std::string> PendingEndedWindowEventIds;
  bool IsHardTutorialShown = false;
  bool IsSoftTutorialMilestoneShown = false;
  bool IsSoftTutorialStageRestartShown = false;
  DROMAK_RECORD(RatRaceModel, Version, EventsById, PendingEndedWindowEventIds, IsHardTutorialShown,
                IsSoftTutorialMilestoneShown, IsSoftTutorialStageRestartShown)
};

DROMAK_TYPE(RatRaceModel, "LiveOps.RatRace.RatRaceModel")
