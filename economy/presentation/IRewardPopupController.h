#pragma once

#include <optional>

#include "economy/rewards/RewardNode.h"
#include "engine/task/Task.h"

// Shows granted rewards to the player: one window with what was granted at the top level, then every
// opened lootbox with its contents.
class IRewardPopupController {
 public:
  virtual ~IRewardPopupController() = default;
  virtual bool IsPopupOpened() const = 0;
  virtual bool IsShowInProgress() const = 0;
  // The last finished cycle put something on screen.
  virtual bool HasCompletedShowCycle() const = 0;
  virtual engine::Task<> Show(RewardNodeList nodes) = 0;
  // A root holding a reward (or none) is shown as one node; a holder of several rewards as its children.
  virtual engine::Task<> Show(RewardNodePtr rootReward) = 0;
  // No list completes at once and starts no cycle.
  virtual engine::Task<> Show(std::optional<RewardContainerList> rootReward) = 0;
  virtual engine::Task<> Show(RewardContainerPtr rootReward) = 0;
};
