#pragma once

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/task/TaskFwd.h"

// What the reward presentation flow asks of the one reward window: open and close it around a cycle,
// and show (one reward alone, several as a grid) then hide its rewards, each awaited before the next step.
class IRewardWindow {
 public:
  virtual ~IRewardWindow() = default;
  // The window's root exists and is active.
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // Ends when the player has answered the show (button, tap or, where allowed, the timeout).
  virtual engine::Task<> Show(RewardContainerList rewards) = 0;
  virtual engine::Task<> Hide() = 0;
};
