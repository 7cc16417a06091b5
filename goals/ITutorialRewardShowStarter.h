#pragma once

#include "ui/tutorial/EPlaceHolder.h"

// Something on screen whose press starts a pending reward show; the tutorial's wait-for-reward step asks
// every bound one in turn and makes the player press the first target named.
class ITutorialRewardShowStarter {
 public:
  virtual ~ITutorialRewardShowStarter() = default;
  // True with the place to press; false with None when there is none now.
  virtual bool TryGetClickTarget(EPlaceHolder& target) = 0;
};
