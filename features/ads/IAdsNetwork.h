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

namespace Monetization::Ads {

DROMAK_ENUM(AdType, std::int32_t, None = 0, Interstitial = 1, Reward = 2)

// How an interstitial show ended; `error` is empty on success.
struct InterstitialAdEvent {
  bool success = false;
  std::string error;
};

// How a rewarded show ended, with what it was shown for.
struct RewardAdEvent {
  bool success = false;
  std::string rewardId;
  EMechanicName mechanicName = EMechanicName::Error;
  EMechanicDetail mechanicDetail = EMechanicDetail::Error;
};

// One mediation network as the ad manager drives it: started once, ticked every frame, one result per
// show, delivered on the main thread.
class IAdsNetwork {
 public:
  virtual ~IAdsNetwork() = default;
  // Revenue of a rewarded ad, and of an interstitial.
  virtual engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() = 0;
  virtual engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() = 0;
  virtual EMediationSource MediationSource() const = 0;
  virtual void Init() = 0;
  virtual void Tick() = 0;
  virtual bool IsLoaded(AdType type) const = 0;
  virtual void OpenMediationDebugger() = 0;
  virtual void ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) = 0;
  virtual engine::Task<InterstitialAdEvent> ShowInterstitialAsync() = 0;
  virtual void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                            EMechanicName mechanicName, EMechanicDetail mechanicDetail) = 0;
  virtual engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                        EMechanicDetail mechanicDetail, bool shouldSkipAd) = 0;
  // Load requests of every type that has no ad ready, once ads are allowed again.
  virtual void LoadMissing() = 0;
};

}  // namespace Monetization::Ads
