#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/ads/IAdManager.h"
#include "features/ads/IAdsNetwork.h"
#include "features/ads/MaxAdsSettings.h"
#include "features/shop/IPremiumService.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "startup/foundation/GameConfigSO.h"


namespace Monetization::Ads {

// Owns the one ad network of the game: the second network when its settings are present and active, else
// the first. The game chooses it in its post-load stage, starts its SDK once the board is ready and ticks
// it every frame. The revenue events relay the network's, and keep their listeners from before the network
// exists.
class AdManager final : public IAdManager {
 public:
  static constexpr double kInterstitialWaitSeconds = 60;

  using Inject = engine::di::Deps<engine::di::Optional<SecondaryAdsRuntimeSettings>,
                                  engine::di::Optional<IPremiumService>, engine::di::Optional<MaxAdsRuntimeSettingsSo>,
                                  engine::di::Optional<sdk::ads::IFirstMediationSdk>,
                                  engine::di::Optional<sdk::ads::ISecondMediationSdk>,
                                  engine::di::Optional<GameConfigSO>, engine::di::Optional<IUserSettingsStorage>>;
  using Interfaces = engine::di::Implements<IAdManager>;

  AdManager(std::shared_ptr<SecondaryAdsRuntimeSettings> secondarySettings, std::shared_ptr<IPremiumService> premium,
            std::shared_ptr<MaxAdsRuntimeSettingsSo> maxSettings, std::shared_ptr<sdk::ads::IFirstMediationSdk> firstSdk,
            std::shared_ptr<sdk::ads::ISecondMediationSdk> secondSdk, std::shared_ptr<GameConfigSO> gameConfig,
            std::shared_ptr<IUserSettingsStorage> userSettings);
  ~AdManager() override;
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  // The manager of the running game; set when it is made and by Init.
  static inline AdManager* inst = nullptr;

  void Init() override;
  void StartSdk() override;
  void Tick() override;
  engine::Task<> TryShowInterstitialAsync() override;

  IAdsNetwork* Network() const { return _network.get(); }
  bool SdkStarted() const { return _sdkStarted; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& RevenuePaid() { return _revenuePaid; }
  engine::Event<const Analytics::Shared::AdDetailsData&>& InterstitialRevenuePaid() { return _interstitialRevenuePaid; }

 private:
  std::shared_ptr<SecondaryAdsRuntimeSettings> _secondarySettings;
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<MaxAdsRuntimeSettingsSo> _maxSettings;
  std::shared_ptr<sdk::ads::IFirstMediationSdk> _firstSdk;
  std::shared_ptr<sdk::ads::ISecondMediationSdk> _secondSdk;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::shared_ptr<IAdsNetwork> _network;
  bool _sdkStarted = false;
  engine::Event<const Analytics::Shared::AdDetailsData&> _revenuePaid;
  engine::Event<const Analytics::Shared::AdDetailsData&> _interstitialRevenuePaid;
};

}  // namespace Monetization::Ads
