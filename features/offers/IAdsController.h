#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/ads/EMediationSource.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"

DROMAK_ENUM(AdType, std::int32_t, None = 0, Interstitial = 1, Reward = 2)

// How an interstitial ended; `error` is empty on success.
struct InterstitialAdEvent {
  bool success = false;
  std::string error;
};

// How a rewarded ad ended, with what it was shown for.
struct RewardAdEvent {
  bool success = false;
  std::string rewardId;
  EMechanicName mechanicName = EMechanicName::Error;
  EMechanicDetail mechanicDetail = EMechanicDetail::Error;
};

// The ad networks as the game asks them. Every show answers once, on the main thread.
class IAdsController {
 public:
  virtual ~IAdsController() = default;
  // Revenue of each rewarded ad, and of each interstitial.
  virtual engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() = 0;
  virtual engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() = 0;
  virtual EMediationSource MediationSource() const = 0;
  // A network exists to show through.
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
  virtual void Tick() = 0;
  // An ad of the type is loaded and could be shown now.
  virtual bool IsLoaded(AdType type) const = 0;
  virtual void ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) = 0;
  virtual engine::Task<InterstitialAdEvent> ShowInterstitialAsync() = 0;
  // Shows a rewarded ad and calls back once with how it ended; without an ad it calls back at once with no
  // success.
  virtual void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                            EMechanicName mechanicName, EMechanicDetail mechanicDetail) = 0;
  // `shouldSkipAd` grants without showing (the caller's premium rule).
  virtual engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                        EMechanicDetail mechanicDetail, bool shouldSkipAd) = 0;
  virtual void ShowNetworkDebugger() = 0;
  virtual void SetAdsDisabled(bool disabled) = 0;
  virtual void LoadAds() = 0;
};
