#pragma once

#include "engine/task/TaskFwd.h"
#include "features/offers/EAdTarget.h"

// Runs a rewarded ad of a target and applies its reward.
class IAdRewardController {
 public:
  virtual ~IAdRewardController() = default;
  // Spends a permission of the target, shows the ad (unless `shouldSkipAd`) and on success applies the
  // target's reward and answers true; otherwise gives back a spent permission when not skipping and
  // answers false.
  virtual engine::Task<bool> Handle(EAdTarget adTarget, bool shouldSkipAd) = 0;
};
