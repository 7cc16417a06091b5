#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/rx/Disposable.h"
#include "features/ads/IAdsNetwork.h"
#include "features/ads/MaxAdsSettings.h"

class GameConfigSO;
class IUserSettingsStorage;
namespace sdk::ads {
class ISecondMediationSdk;
class SecondMediationChannel;
struct ImpressionData;
}  // namespace sdk::ads

namespace Monetization::Ads {

// The network over the second mediation SDK. Its notifications may come on another thread: each one is
// carried to the main thread as one action holding what it reports, so show state is only touched there.
// After every show, dismissal or failure, and after the start, a placement that is not ready is loaded
// again after 2, 4 … 64 s until it is.
class SecondaryAdsNetwork final : public IAdsNetwork {
 public:
  // What the revenue reports name as the ad platform.
  static constexpr const char* kPlatformName = "XMediator";
  static constexpr const char* kDefaultCurrency = "USD";

  SecondaryAdsNetwork(std::shared_ptr<sdk::ads::ISecondMediationSdk> sdk,
                      std::shared_ptr<SecondaryAdsRuntimeSettings> settings, std::shared_ptr<GameConfigSO> gameConfig,
                      std::shared_ptr<IUserSettingsStorage> userSettings);
  ~SecondaryAdsNetwork() override;
  SecondaryAdsNetwork(const SecondaryAdsNetwork&) = delete;
  SecondaryAdsNetwork& operator=(const SecondaryAdsNetwork&) = delete;

  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() override { return _onAdRevenuePaid; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() override {
    return _onAdInterstitialRevenuePaid;
  }
  EMediationSource MediationSource() const override { return EMediationSource::XMediator; }
  void Init() override;
  void Tick() override {}
  bool IsLoaded(AdType type) const override;
  void OpenMediationDebugger() override;
  void ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) override;
  engine::Task<InterstitialAdEvent> ShowInterstitialAsync() override;
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                    EMechanicName mechanicName, EMechanicDetail mechanicDetail) override;
  engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                EMechanicDetail mechanicDetail, bool shouldSkipAd) override;
  void LoadMissing() override;
  void Dispose();

  static bool IsAdsDisabled() { return _adsDisabled; }
  static void SetAdsDisabled(bool disabled) { _adsDisabled = disabled; }

  // The info entry of one impression: the winner and, when given, every waterfall level.
  static std::string MediationLog(const std::string& tag, const sdk::ads::ImpressionData& data);

 private:
  bool Usable() const;
  void OnStarted(bool success, const std::string& failureText);
  // Runs now on the main thread (or before Init), else posts to it.
  void OnMain(std::function<void()> action);
  void KeepLoaded(bool rewarded);
  void CompleteInterstitial(bool success, std::string error);
  void CompleteRewarded(bool success);
  void Subscribe();
  void Unsubscribe();
  bool StartRewardedShow(std::string rewardId, EMechanicName mechanicName, EMechanicDetail mechanicDetail,
                         std::function<void(const RewardAdEvent&)> callback);

  std::shared_ptr<sdk::ads::ISecondMediationSdk> _sdk;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::string _appKey;
  std::string _interstitialPlacementId;
  std::string _rewardedPlacementId;
  bool _complete = false;
  std::function<void(const InterstitialAdEvent&)> _pendingInterstitial;
  bool _impressionFired = false;
  std::function<void(const RewardAdEvent&)> _pendingRewarded;
  std::optional<RewardAdEvent> _lastRewarded;
  bool _rewardEarned = false;
  std::optional<std::thread::id> _mainThread;
  std::int32_t _loadAttempts[2] = {0, 0};
  bool _reloadScheduled[2] = {false, false};
  engine::Event<const Analytics::Shared::AdDetailsData&> _onAdRevenuePaid;
  engine::Event<const Analytics::Shared::AdDetailsData&> _onAdInterstitialRevenuePaid;
  engine::rx::CompositeDisposable _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
  static inline bool _adsDisabled = false;
};

}  // namespace Monetization::Ads
