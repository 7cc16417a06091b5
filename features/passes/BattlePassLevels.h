/*
 * Stateless level arithmetic over the line copies made for the views; the results depend on the
 * arguments alone.
 */
#pragma once

#include "engine/di/Deps.h"
#include "features/passes/IBattlePassLevels.h"

class BattlePassLevels final : public IBattlePassLevels {
 public:
  using Interfaces = engine::di::Implements<IBattlePassLevels>;

  BattlePassLevelInfo Calculate(const std::vector<BattlePassLineModel>& lines, std::int32_t lineIndex,
                                std::int32_t progress) const override;
  // 0 when either value is below 1.
  std::int32_t InfiniteRewardsEarned(std::int32_t excessProgress, std::int32_t requiredPerReward) const override;
  // The part of the excess not yet turned into a reward, from 0 to requiredPerReward - 1.
  std::int32_t InfiniteRewardProgress(std::int32_t excessProgress, std::int32_t requiredPerReward) const override;
};
