#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/RewardContainer.h"
#include "engine/task/Task.h"

class ItemCommonVisualList;

// What a raid pays: a stage's reward containers to grant, scaled by the difficulty's reward coefficient,
// and display lists of the same rewards merged for showing.
class IRaidRewardProvider {
 public:
  virtual ~IRaidRewardProvider() = default;
  // Every stage of the current raid at that difficulty; null when the raid has no levels.
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync(std::int32_t difficulty) = 0;
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync() = 0;
  // One stage (from 1) at that difficulty; null when the stage has no level.
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stageIndex,
                                                                                         std::int32_t difficulty) = 0;
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stageIndex) = 0;
  // The containers to grant for a stage at the current difficulty, nothing merged or left out; empty when
  // the stage has no level.
  virtual std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t stageIndex) = 0;
};
