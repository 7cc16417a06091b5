#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "goals/DailyInfoData.h"
#include "goals/trackers/EventTracker.h"

// A goal tracker that counts nothing: its goal and progress are what a test sets.
class FixedTracker final : public EventTracker {
 public:
  FixedTracker(std::int32_t goal, float progress) : goal_(goal), progress_(progress) {}
  void Init(const EventTrackerInfo&, OnCallbackFn) override {}
  int Goal() override { return goal_; }
  float Progress() override { return progress_; }
  void Activate(bool) override {}
  void Deactivate() override {}
  void SetData(std::shared_ptr<EventTrackerData>) override {}
  std::shared_ptr<EventTrackerData> GetData() override { return std::make_shared<EventTrackerData>(); }

 private:
  std::int32_t goal_;
  float progress_;
};

// A pass task as the pass screen or the HUD shows it, without a daily manager to report to.
inline DailyRef FixedDailyTask(const std::string& id, EDailyState state, float progress, std::int32_t goal,
                               std::vector<RewardContainer> rewards = {}) {
  auto task = std::make_shared<Daily>();
  task->info.DailyID = id;
  task->info.Goal.value = goal;
  task->info.Rewards = std::move(rewards);
  task->state = state;
  task->goalEvent = std::make_shared<FixedTracker>(goal, progress);
  return task;
}
