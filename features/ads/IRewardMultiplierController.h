#pragma once

#include "economy/rewards/ILootboxDataProvider.h"

// The arithmetic of multiplied rewards: new containers with scaled or subtracted counts and one opening.
class IRewardMultiplierController {
 public:
  virtual ~IRewardMultiplierController() = default;
  // Counts times `multiplier`, cut towards zero in single precision.
  virtual RewardContainerPtr Multiply(const RewardContainer& rewardData, float multiplier) const = 0;
  virtual RewardContainerList Multiply(const RewardContainerList& rewardData, float multiplier) const = 0;
  // A copy of `b` counting what `a` has more.
  virtual RewardContainerPtr Difference(const RewardContainer& a, const RewardContainer& b) const = 0;
};
