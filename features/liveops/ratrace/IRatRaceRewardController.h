#pragma once

#include <cstdint>
#include <string>

#include "engine/task/TaskFwd.h"
#include "ui/items/ItemCommonVisualData.h"

// The rat race's rewards: the place reward of a finished stage and the reward of a personal milestone,
// granted only when asked, and the visuals shown before the claim.
class IRatRaceRewardController {
 public:
  virtual ~IRatRaceRewardController() = default;
  // The reward of the run's current milestone; nothing when it has none.
  virtual void GrantPersonalReward(const std::string& eventId) = 0;
  // The current stage's reward for the player's current place; nothing when there is none.
  virtual void GrantStageReward(const std::string& eventId) = 0;
  // None when there is no reward.
  virtual engine::Task<ItemCommonVisualDataListRef> GetPersonalRewardVisuals(const std::string& eventId) = 0;
  // Place 0 (no place) and places past the last row use the last row.
  virtual engine::Task<ItemCommonVisualDataListRef> GetStageRewardVisuals(const std::string& eventId,
                                                                         std::int32_t place) = 0;
};
