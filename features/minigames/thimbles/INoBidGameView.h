#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/TaskFwd.h"

struct RewardContainer;

namespace Thimbles_MiniGame {

// The free game's table: three prizes shown and hidden, a shuffle that leaves the cups in the asked order,
// the pick and the prize under it.
class INoBidGameView {
 public:
  virtual ~INoBidGameView() = default;
  virtual void InitRewards(const std::vector<std::shared_ptr<const RewardContainer>>& items) = 0;
  virtual engine::Task<> ShowNoBidIntro() = 0;
  virtual void InitThimbles() = 0;
  // `positions[c]` is the prize index under cup c once the shuffle has ended.
  virtual engine::Task<> SpinThimblesWithNoReward(std::int32_t spins, std::vector<std::int32_t> positions) = 0;
  virtual engine::Task<> OpenThimbleNoReward(std::int32_t number) = 0;
  virtual engine::Task<std::int32_t> WaitForChoiceThimblesAsync() = 0;
  // Complete on return.
  virtual engine::Task<> Show() = 0;
  virtual engine::Task<> Hide() = 0;
};

}  // namespace Thimbles_MiniGame
