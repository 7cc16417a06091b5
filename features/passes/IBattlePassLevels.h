#pragma once

#include <cstdint>
#include <vector>

#include "features/passes/BattlePassLevelInfo.h"
#include "features/passes/BattlePassLineModel.h"

// The level arithmetic of the passes.
class IBattlePassLevels {
 public:
  virtual ~IBattlePassLevels() = default;
  // Where `progress` stands on line `lineIndex`; the requirements count in position order as they are.
  virtual BattlePassLevelInfo Calculate(const std::vector<BattlePassLineModel>& lines, std::int32_t lineIndex,
                                        std::int32_t progress) const = 0;
  // Repeating bonus rewards earned by the progress beyond the last level.
  virtual std::int32_t InfiniteRewardsEarned(std::int32_t excessProgress, std::int32_t requiredPerReward) const = 0;
  virtual std::int32_t InfiniteRewardProgress(std::int32_t excessProgress, std::int32_t requiredPerReward) const = 0;
};
