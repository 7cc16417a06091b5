#pragma once

#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "features/offers/IAdsController.h"

namespace Monetization::Ads {

class IAdsNetwork;

// The ads every feature asks: forwarded to the ad manager's network, with sensible answers while there is
// none (no manager, or before its Init): nothing loaded, every show failing at once.
class AdManagerAdsController final : public IAdsController {
 public:
  using Interfaces = engine::di::Implements<IAdsController>;

  static constexpr const char* kNotReady = "ads network is not ready";

  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() override;
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() override;
  EMediationSource MediationSource() const override;
  bool IsInitialized() const override;
  // The manager starts and ticks the network.
  void Init() override {}
  void Tick() override {}
  bool IsLoaded(::AdType type) const override;
  void ShowInterstitial(std::function<void(const ::InterstitialAdEvent&)> callback) override;
  engine::Task<::InterstitialAdEvent> ShowInterstitialAsync() override;
  void ShowRewarded(std::function<void(const ::RewardAdEvent&)> callback, std::string rewardId,
                    EMechanicName mechanicName, EMechanicDetail mechanicDetail) override;
  engine::Task<::RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                EMechanicDetail mechanicDetail, bool shouldSkipAd) override;
  void ShowNetworkDebugger() override;
  // Sets the flag of both networks; allowing ads again loads each type that has none ready.
  void SetAdsDisabled(bool disabled) override;
  void LoadAds() override {}

  // Trace texts: the network's class name or "none"; the request; "ok", "fail" or "none".
  std::string NetworkName() const;
  static std::string RequestTrace(const std::string& rewardId, EMechanicName mechanicName,
                                  EMechanicDetail mechanicDetail);
  static std::string OutcomeTrace(std::optional<bool> outcome);

 private:
  static IAdsNetwork* Network();
  // Where listeners go when there is no manager at all: kept, never raised.
  engine::Event<const Analytics::Shared::AdDetailsData&> _noManagerRevenue;
  engine::Event<const Analytics::Shared::AdDetailsData&> _noManagerInterstitialRevenue;
};

}  // namespace Monetization::Ads
