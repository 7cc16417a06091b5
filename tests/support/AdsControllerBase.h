#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "features/offers/IAdsController.h"

namespace testing_support {

// The ads interface with no network behind it, for fakes that answer only the loads and rewarded shows
// their test is about: the rest report no network and fail every show.
class AdsControllerBase : public IAdsController {
 public:
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() override { return revenue; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() override {
    return interstitialRevenue;
  }
  EMediationSource MediationSource() const override { return EMediationSource::Undefined; }
  bool IsInitialized() const override { return false; }
  void Init() override {}
  void Tick() override {}
  void ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) override {
    if (callback) callback(InterstitialAdEvent{false, "no network"});
  }
  engine::Task<InterstitialAdEvent> ShowInterstitialAsync() override {
    return engine::Task<InterstitialAdEvent>::FromResult(InterstitialAdEvent{false, "no network"});
  }
  engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName name, EMechanicDetail detail,
                                                bool) override {
    return engine::Task<RewardAdEvent>::FromResult(RewardAdEvent{false, std::move(rewardId), name, detail});
  }
  void ShowNetworkDebugger() override {}
  void SetAdsDisabled(bool) override {}
  void LoadAds() override {}

  engine::Event<const Analytics::Shared::AdDetailsData&> revenue;
  engine::Event<const Analytics::Shared::AdDetailsData&> interstitialRevenue;
};

}  // namespace testing_support
