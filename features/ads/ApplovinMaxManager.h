#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/rx/Disposable.h"
#include "features/ads/IAdsNetwork.h"
#include "features/ads/MaxAdsSettings.h"

class GameConfigSO;
class IUserSettingsStorage;
namespace sdk::ads {
class IFirstMediationSdk;
struct AdInfo;
struct AdError;
struct Reward;
}  // namespace sdk::ads

namespace Monetization::Ads {

// The network over the first mediation SDK. It keeps one interstitial and one rewarded ad loaded, retrying
// a failed load after 2, 4 … 64 s, answers each show once on the main thread and reports the revenue. Test
// builds (Dev, Stage) grant every show at once. A rewarded show names its mechanic detail as the placement.
// Without runtime settings (no keys for the build's store)
// nothing loads and every show fails at once.
class ApplovinMaxManager final : public IAdsNetwork {
 public:
  static constexpr const char* kNetworkName = "AppLovin";
  static constexpr const char* kDefaultCurrency = "USD";

  ApplovinMaxManager(std::shared_ptr<sdk::ads::IFirstMediationSdk> sdk,
                     std::shared_ptr<MaxAdsRuntimeSettingsSo> settings, std::shared_ptr<GameConfigSO> gameConfig,
                     std::shared_ptr<IUserSettingsStorage> userSettings);
  ~ApplovinMaxManager() override;
  ApplovinMaxManager(const ApplovinMaxManager&) = delete;
  ApplovinMaxManager& operator=(const ApplovinMaxManager&) = delete;

  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdRevenuePaid() override { return _onAdRevenuePaid; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& OnAdInterstitialRevenuePaid() override {
    return _onAdInterstitialRevenuePaid;
  }
  EMediationSource MediationSource() const override { return EMediationSource::ApplovinMax; }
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

  static bool IsAdsDisabled() { return _adsDisabled; }
  static void SetAdsDisabled(bool disabled) { _adsDisabled = disabled; }

  // The delay before the next load after `failures` failures in a row: 2^min(6, failures) seconds.
  static double RetryDelaySeconds(std::int32_t failures);

 private:
  bool IsTestBuild() const;
  const std::string& InterstitialUnit() const;
  const std::string& RewardedUnit() const;
  void SetUpInterstitials();
  void SetUpRewarded();
  void LoadInterstitial();
  void LoadRewarded();
  void ScheduleRetry(bool rewarded);
  void CompleteInterstitial(bool success, std::string error);
  void CompleteRewarded(bool success);
  void ReportRevenue(const sdk::ads::AdInfo& info, bool rewarded);

  std::shared_ptr<sdk::ads::IFirstMediationSdk> _sdk;
  std::shared_ptr<MaxAdsRuntimeSettingsSo> _settings;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::function<void(const InterstitialAdEvent&)> _pendingInterstitial;
  std::function<void(const RewardAdEvent&)> _pendingRewarded;
  std::int32_t _interstitialRetryAttempt = 0;
  std::int32_t _rewardedRetryAttempt = 0;
  bool _interstitialImpression = false;
  RewardAdEvent _lastRewarded;
  bool _started = false;
  engine::Event<const Analytics::Shared::AdDetailsData&> _onAdRevenuePaid;
  engine::Event<const Analytics::Shared::AdDetailsData&> _onAdInterstitialRevenuePaid;
  engine::rx::CompositeDisposable _subscriptions;
  // Retries waiting on the main loop hold this and give up once the network is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  static inline bool _adsDisabled = false;
};

}  // namespace Monetization::Ads
