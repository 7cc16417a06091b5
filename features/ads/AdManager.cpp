/*
 * Chooses a single ad network at Init and puts everything else through it: the SDK start, the
 * frame tick and the interstitial show. Init must run before StartSdk, while Tick and
 * TryShowInterstitialAsync simply do nothing until a network exists. Revenue raised by the network
 * is raised again on the manager's own events. The static inst pointer is how
 * AdManagerAdsController reaches the current manager.
 */
#include "features/ads/AdManager.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/task/WhenAny.h"
#include "features/ads/ApplovinMaxManager.h"
#include "features/ads/SecondaryAdsNetwork.h"
#include "features/shop/IPremiumService.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "sdk/core/SdkSettings.h"
#include "startup/foundation/GameConfigSO.h"

namespace Monetization::Ads {

AdManager::AdManager(std::shared_ptr<SecondaryAdsRuntimeSettings> secondarySettings,
                     std::shared_ptr<IPremiumService> premium, std::shared_ptr<MaxAdsRuntimeSettingsSo> maxSettings,
                     std::shared_ptr<sdk::ads::IFirstMediationSdk> firstSdk,
                     std::shared_ptr<sdk::ads::ISecondMediationSdk> secondSdk,
                     std::shared_ptr<GameConfigSO> gameConfig, std::shared_ptr<IUserSettingsStorage> userSettings)
    : _secondarySettings(std::move(secondarySettings)),
      _premium(std::move(premium)),
      _maxSettings(std::move(maxSettings)),
      _firstSdk(std::move(firstSdk)),
      _secondSdk(std::move(secondSdk)),
      _gameConfig(std::move(gameConfig)),
      _userSettings(std::move(userSettings)) {
  inst = this;
}

AdManager::~AdManager() {
  // A newer manager may already have taken the pointer. Clearing it without this test would cut
  // the newer one off when the older is destroyed.
  if (inst == this) inst = nullptr;
  _network.reset();
  _revenuePaid.Clear();
  _interstitialRevenuePaid.Clear();
}

void AdManager::Init() {
  inst = this;
  // A game root made again (a reloaded scene) finds the network it chose, already started.
  if (_network) return;
  // Absent settings and inactive settings both lead to the else branch, so some network is made
  // whenever none exists yet.
  if (_secondarySettings && _secondarySettings->IsActiveMediator())
    _network = std::make_shared<SecondaryAdsNetwork>(_secondSdk, _secondarySettings, _gameConfig, _userSettings);
  else {
    // The build's own keys unless the container gave others.
    if (!_maxSettings)
      _maxSettings = MaxAdsRuntimeSettingsSo::ForStore(MaxAdsConfigSO::FromSettings(*sdk::SdkSettings::Current()),
                                                       _gameConfig ? _gameConfig->Store() : EStore::GooglePlay);
    _network = std::make_shared<ApplovinMaxManager>(_firstSdk, _maxSettings, _gameConfig, _userSettings);
  }
  _network->OnAdRevenuePaid().Subscribe(this, [this](const Analytics::Shared::AdDetailsData& details) {
    _revenuePaid.Raise(details);
  });
  _network->OnAdInterstitialRevenuePaid().Subscribe(this, [this](const Analytics::Shared::AdDetailsData& details) {
    _interstitialRevenuePaid.Raise(details);
  });
}

void AdManager::StartSdk() {
  // The flag is set only after the network's Init was called. A call that comes too early logs an
  // error and leaves the flag clear, so a later call can still start the SDK.
  if (_sdkStarted) return;
  if (!_network) {
    engine::Log::Error("[AdManager] StartSdk called before Init — no ads network created");
    return;
  }
  _network->Init();
  _sdkStarted = true;
}

void AdManager::Tick() {
  if (_network) _network->Tick();
}

engine::Task<> AdManager::TryShowInterstitialAsync() {
  // This copy keeps the network alive while the coroutine is suspended, even if the manager drops
  // its own reference meanwhile.
  std::shared_ptr<IAdsNetwork> network = _network;
  if (!network) co_return;
  // Premium players never see interstitials.
  if (_premium && _premium->IsActive()) co_return;
  if (!network->IsLoaded(AdType::Interstitial)) co_return;
  engine::Task<InterstitialAdEvent> show = network->ShowInterstitialAsync();
  engine::Task<> limit = engine::Task<>(engine::Delay(engine::WaitDuration(kInterstitialWaitSeconds), engine::TimeKind::Realtime));
  // The show keeps running on its own when the wait wins.
  engine::Task<std::size_t> first = engine::WhenAny(std::move(show), std::move(limit));
  // The index of the winner is not read. The caller resumes either when the show ends or after 60
  // seconds of real time, and is not told which.
  co_await first;
}

}  // namespace Monetization::Ads
