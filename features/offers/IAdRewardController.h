#pragma once

#include <limits>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/EAdTarget.h"

class CurrencyOpArgs;

// Trades a rewarded-ad view of a target for a benefit: multiplied rewards, or the target's own effect.
class IAdRewardController {
 public:
  // No custom multiplier: the target's configured one applies.
  static constexpr float kNoCustomMultiplier = std::numeric_limits<float>::quiet_NaN();

  virtual ~IAdRewardController() = default;
  // One reward with its context, as the list form.
  virtual engine::Task<RewardContainerList> Handle(RewardContainerPtr rewardData, EAdTarget adTarget,
                                                   bool shouldSkipAd, const CurrencyOpArgs& args,
                                                   float customMultiplier) = 0;
  // After a watched ad (or skipping it) grants the extra part of each multiplied reward, silently, and
  // answers the multiplied list; otherwise, and without a view of the target when not skipping, answers
  // the caller's list and grants nothing. The caller grants the base rewards itself. `args` holds one
  // context per reward.
  virtual engine::Task<RewardContainerList> Handle(RewardContainerList rewardData, EAdTarget adTarget,
                                                   bool shouldSkipAd, std::vector<CurrencyOpArgs> args,
                                                   float customMultiplier) = 0;
  // Spends a permission of the target (not when skipping), shows the ad (unless `shouldSkipAd`) and on
  // success applies the target's reward and answers true; otherwise gives back a spent permission and
  // answers false.
  virtual engine::Task<bool> Handle(EAdTarget adTarget, bool shouldSkipAd) = 0;
};
