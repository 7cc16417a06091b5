#pragma once

#include <optional>

#include "economy/rewards/IRewardController.h"
#include "engine/task/TaskFwd.h"

// The screen after every stage fight: won or lost, the raid's details and a won stage's rewards.
class IRaidFightEndScreenController {
 public:
  virtual ~IRaidFightEndScreenController() = default;
  // `rewards`: the claimed rewards of a won stage, none after a loss. Completes once the screen has gone, with
  // true when the player chose to leave the raid from a lost stage's view instead of retrying.
  virtual engine::Task<bool> Show(std::optional<RewardNodeList> rewards) = 0;
};
