#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "goals/EDailyState.h"
#include "goals/EDailyType.h"
#include "goals/trackers/EventTracker.h"
#include "goals/trackers/EventTrackerInfo.h"

// One pass quest's definition, built once from its table row and shared by every task drawn from it.
struct DailyInfoData {
  std::string DailyID;
  std::string EventID;
  std::string QuestsGroupID;
  EDailyType DailyType = EDailyType::Common;
  // The goal tracker's row: no recount on activation, so a new task starts from nothing.
  EventTrackerInfo Goal;
  // The containers of the row's reward ids that the reward catalogue knows, in the row's order.
  std::vector<RewardContainer> Rewards;
};

// One pass quest as it runs: its definition, its state and the goal tracker that counts its play events.
class Daily {
 public:
  DailyInfoData info;
  EDailyState state = EDailyState::None;
  // Set only by tester tools: the task reads as done whatever its tracker counted.
  bool IsCompletedByCheat = false;
  // Completed before a reset and kept until its claim, outside the period's number of tasks.
  bool CarriedOver = false;
  // None for a goal kind without a tracker class.
  std::shared_ptr<EventTracker> goalEvent;

  // Keeps the definition and makes its tracker, which reports every counted event to the daily manager.
  void Init(DailyInfoData definition);
  // Subscribes the tracker (nothing for a claimed task); a new or completed task recounts first.
  void Activate();
  void Deactivate();
  void SetGoal(std::shared_ptr<EventTrackerData> data);
  std::shared_ptr<EventTrackerData> GetGoal() const;

  std::int32_t Goal() const { return goalEvent ? goalEvent->Goal() : 0; }
  // 0 to 1 from the tracker; a task completed by cheat reads its goal value, so any goal of 1 or more is done.
  float Progress() const {
    if (IsCompletedByCheat) return static_cast<float>(Goal());
    return goalEvent ? goalEvent->Progress() : 0.0f;
  }
};

using DailyRef = std::shared_ptr<Daily>;
