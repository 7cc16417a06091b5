#pragma once

#include <cstdint>

#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/ThimblesEnums.h"

namespace Thimbles_MiniGame {

// The bid game's table: the intro, the bet, the shuffle that ends with the ball under the winning cup, the
// pick and the reveal.
class IThimblesGameView {
 public:
  virtual ~IThimblesGameView() = default;
  // Complete on return.
  virtual engine::Task<> ShowIntro() = 0;
  virtual void InitThimbles() = 0;
  virtual engine::Task<> PlaceBet() = 0;
  virtual void SetupWinningThimble(std::int32_t number) = 0;
  virtual engine::Task<> SpinThimbles(std::int32_t spins) = 0;
  virtual engine::Task<> OpenThimble(std::int32_t number, Enums::EBidType bidType) = 0;
  // The touched cup's number.
  virtual engine::Task<std::int32_t> WaitForChoiceThimblesAsync() = 0;
  virtual void SetReward(Enums::EBidType type) = 0;
  virtual void Show() = 0;
  // Complete on return.
  virtual engine::Task<> Hide() = 0;
};

}  // namespace Thimbles_MiniGame
