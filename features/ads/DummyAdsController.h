/*
 * Answers the whole ads interface without touching any SDK or keeping state, so callers can use it
 * just like a working controller. Each show reports its failure before the call returns: the
 * callback versions call back on the spot, and the async ones hand out a task already completed
 * with the same result.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "features/offers/IAdsController.h"

// The ads facade of a build without ads: nothing loads and every show fails at once.
class DummyAdsController final : public IAdsController {
 public:
  static constexpr const char* NotSupported = "Ads not supported";

  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() override { return _revenue; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() override {
    return _interstitialRevenue;
  }
  EMediationSource MediationSource() const override { return EMediationSource::Undefined; }
  bool IsInitialized() const override { return false; }
  void Init() override {}
  void Tick() override {}
  bool IsLoaded(AdType) const override { return false; }
  // The callback runs inside this call, so a caller must have its own state ready before asking
  // for a show. An empty callback is skipped.
  void ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) override {
    if (callback) callback(InterstitialAdEvent{false, NotSupported});
  }
  engine::Task<InterstitialAdEvent> ShowInterstitialAsync() override {
    return engine::Task<InterstitialAdEvent>::FromResult(InterstitialAdEvent{false, NotSupported});
  }
  // The event is a default one: its rewardId is empty and both mechanic fields are Error, so the
  // arguments are not echoed back.
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string, EMechanicName,
                    EMechanicDetail) override {
    if (callback) callback(RewardAdEvent{});
  }
  engine::Task<RewardAdEvent> ShowRewardedAsync(std::string, EMechanicName, EMechanicDetail, bool) override {
    return engine::Task<RewardAdEvent>::FromResult(RewardAdEvent{});
  }
  void ShowNetworkDebugger() override {}
  void SetAdsDisabled(bool) override {}
  void LoadAds() override {}

 private:
  // Nothing in this class raises these two; they exist so that subscribers get a valid reference.
  engine::Event<const Analytics::Shared::AdDetailsData&> _revenue;
  engine::Event<const Analytics::Shared::AdDetailsData&> _interstitialRevenue;
};
