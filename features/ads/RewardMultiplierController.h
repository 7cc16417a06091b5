/*
 * Declares const operations that scale one reward container or a list of them by a float, or give
 * the difference of two, returning results apart from the inputs.
 */
#pragma once

#include "engine/di/Deps.h"
#include "features/ads/IRewardMultiplierController.h"

class RewardMultiplierController final : public IRewardMultiplierController {
 public:
  using Interfaces = engine::di::Implements<IRewardMultiplierController>;

  RewardContainerPtr Multiply(const RewardContainer& rewardData, float multiplier) const override;
  RewardContainerList Multiply(const RewardContainerList& rewardData, float multiplier) const override;
  RewardContainerPtr Difference(const RewardContainer& a, const RewardContainer& b) const override;
};
