#pragma once

// The reward of an ad target that is no currency: what happens once its ad was watched.
class ICustomAdRewardBehaviour {
 public:
  virtual ~ICustomAdRewardBehaviour() = default;
  virtual void TakeReward() = 0;
};
