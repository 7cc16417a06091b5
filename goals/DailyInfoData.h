#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "goals/EDailyState.h"

// One pass quest's row: its id (the key of its description), its goal value and what it pays.
struct DailyInfoData {
  std::string DailyID;
  std::int32_t Goal = 0;
  std::vector<RewardContainer> Rewards;
};

// One pass quest as it runs: its row, its state, its progress and the goal its tracker counts to.
class Daily {
 public:
  DailyInfoData info;
  EDailyState state = EDailyState::None;
  // From the quest's goal tracker.
  std::int32_t Goal = 0;
  bool IsCompletedByCheat = false;

  // 1 or more once done; a quest completed by cheat counts its goal value.
  float Progress() const { return IsCompletedByCheat ? static_cast<float>(info.Goal) : progress_; }
  void SetProgress(float progress) { progress_ = progress; }

 private:
  float progress_ = 0;
};

using DailyRef = std::shared_ptr<Daily>;
