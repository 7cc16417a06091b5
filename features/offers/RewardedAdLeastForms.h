#pragma once

#include <utility>

#include "engine/task/Task.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/IAdsController.h"

// Least form until AdManagerAdsController exists. No ad network runs, so no ad is ever loaded and a rewarded
// show fails at once.
class AdsControllerLeastForm final : public IAdsController {
 public:
  bool IsLoaded(AdType) const override { return false; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                    EMechanicName mechanicName, EMechanicDetail mechanicDetail) override {
    if (callback) callback(RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail});
  }
};

// Least form until AdPermissionController exists. No ad reward settings are read: every target has no
// permission left, out of none.
class AdPermissionLeastForm final : public IAdPermissionController {
 public:
  AdPermitionStatus GetPermissionStatus(EAdTarget) override { return {}; }
};

// Least form until AdRewardController exists. No ad can be shown, so every request fails and no reward is
// applied.
class AdRewardLeastForm final : public IAdRewardController {
 public:
  engine::Task<bool> Handle(EAdTarget, bool) override { return engine::Task<bool>::FromResult(false); }
};
