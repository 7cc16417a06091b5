/*
 * Keeps an interstitial and a rewarded ad loaded through the mediation SDK and turns its events
 * into answers to show requests. Init subscribes before it starts the SDK, and the initialized
 * event sets up both formats and their first loads. A closed ad or a failed display triggers the
 * next load, while failed loads are repeated after a growing delay. A show parks its callback in a
 * pending slot that a later SDK event empties, and the details of the last rewarded show stay
 * behind for the revenue report.
 */
#include "features/ads/ApplovinMaxManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Tasks.h"
#include "features/ads/AdsConsent.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "startup/foundation/GameConfigSO.h"

namespace Monetization::Ads {

namespace {

constexpr const char* kNotInitializedWarning =
    "[ad_debugger] MAX SDK ещё не инициализирован — открой после инициализации рекламы на устройстве (в "
    "редакторе дебаггер MAX — заглушка).";

// The unit getters return a reference, so the fallback needs a string that outlives the call.
const std::string kNoUnit;

void Call(const std::function<void(const InterstitialAdEvent&)>& callback, bool success, std::string error) {
  if (callback) callback(InterstitialAdEvent{success, std::move(error)});
}

}  // namespace

ApplovinMaxManager::ApplovinMaxManager(std::shared_ptr<sdk::ads::IFirstMediationSdk> sdk,
                                       std::shared_ptr<MaxAdsRuntimeSettingsSo> settings,
                                       std::shared_ptr<GameConfigSO> gameConfig,
                                       std::shared_ptr<IUserSettingsStorage> userSettings)
    : _sdk(std::move(sdk)),
      _settings(std::move(settings)),
      _gameConfig(std::move(gameConfig)),
      _userSettings(std::move(userSettings)) {}

// The SDK object is shared and may outlive this one, so every handler bound to this is removed.
// Clearing the alive flag stops retries that are still waiting out their delay.
ApplovinMaxManager::~ApplovinMaxManager() {
  *_alive = false;
  _subscriptions.Dispose();
  if (_sdk) {
    _sdk->OnInitialized.UnsubscribeAll(this);
    for (sdk::ads::FullscreenAdEvents* events : {&_sdk->Interstitial, &_sdk->Rewarded}) {
      events->Loaded.UnsubscribeAll(this);
      events->LoadFailed.UnsubscribeAll(this);
      events->DisplayFailed.UnsubscribeAll(this);
      events->Displayed.UnsubscribeAll(this);
      events->Hidden.UnsubscribeAll(this);
      events->RevenuePaid.UnsubscribeAll(this);
      events->Clicked.UnsubscribeAll(this);
      events->ReceivedReward.UnsubscribeAll(this);
    }
  }
  _onAdRevenuePaid.Clear();
  _onAdInterstitialRevenuePaid.Clear();
}

// Doubles the wait with each failure in a row, with the exponent held between 0 and 6: one failure
// waits 2 seconds, three wait 8, six or more wait 64.
double ApplovinMaxManager::RetryDelaySeconds(std::int32_t failures) {
  return std::pow(2.0, std::min<std::int32_t>(6, std::max<std::int32_t>(0, failures)));
}

// Without a game config the build counts as a normal one and real ads are shown.
bool ApplovinMaxManager::IsTestBuild() const {
  return _gameConfig && _gameConfig->IsDevMode();
}

const std::string& ApplovinMaxManager::InterstitialUnit() const {
  return _settings ? _settings->InterstitialUnitId() : kNoUnit;
}

const std::string& ApplovinMaxManager::RewardedUnit() const {
  return _settings ? _settings->RewardedUnitId() : kNoUnit;
}

void ApplovinMaxManager::Init() {
  if (!_sdk || _started) return;
  // Set before the settings check, so a second call does nothing even when the first one found no
  // settings.
  _started = true;
  // Without keys (warned about when they were read) nothing is started.
  if (!_settings) return;
  // The handlers below change plain fields without a lock, so they rely on events arriving on the
  // main thread.
  _sdk->SetInvokeEventsOnMainThread(true);
  // Subscribed before Initialize, so the event cannot be missed however soon it comes.
  _sdk->OnInitialized.Subscribe(this, [this] {
    SetUpInterstitials();
    SetUpRewarded();
  });
  // The player's answer to the consent message, and every later change of it.
  _sdk->SetHasUserConsent(_userSettings && _userSettings->IsConsentGiven());
  // Without user settings consent stays at the false passed above, since nothing would report a
  // change.
  if (_userSettings)
    _subscriptions.Add(_userSettings->OnConsentGivenChanged().Subscribe([this](bool given) {
      _sdk->SetHasUserConsent(given);
    }));
  NormalizeConsentBeforeAdsSdkInit();
  _sdk->Initialize();
}

// Subscribes everything before the first load, so that load's result is already handled.
void ApplovinMaxManager::SetUpInterstitials() {
  auto& events = _sdk->Interstitial;
  events.Loaded.Subscribe(this, [this](const std::string& unit, const sdk::ads::AdInfo&) {
    engine::Log::Info("Interstitial loaded: " + unit);
    _interstitialRetryAttempt = 0;
  });
  events.LoadFailed.Subscribe(this, [this](const std::string& unit, const sdk::ads::AdError&) {
    engine::Log::Info("OnInterstitialFailedEvent " + unit);
    // Raised before scheduling, so the first failure waits 2 seconds rather than 1; a successful
    // load sets the count back to 0.
    ++_interstitialRetryAttempt;
    ScheduleRetry(false);
  });
  events.DisplayFailed.Subscribe(
      this, [this](const std::string& unit, const sdk::ads::AdError& error, const sdk::ads::AdInfo&) {
        engine::Log::Info("Interstitial failed: id: (" + unit + ") to display with error code: " + error.CodeName());
        // The waiting caller is answered first, and then a replacement for the failed ad is
        // requested.
        CompleteInterstitial(false, error.Message);
        LoadInterstitial();
      });
  events.Hidden.Subscribe(this, [this](const std::string& unit, const sdk::ads::AdInfo&) {
    engine::Log::Info("Interstitial dismissed: " + unit);
    // With an impression the revenue event has already answered the caller; without one, closing
    // the ad counts as a failure.
    if (!_interstitialImpression) CompleteInterstitial(false, "Interstitial dismissed without impression");
    LoadInterstitial();
  });
  // For interstitials paid revenue is the proof of an impression, so this event, not the closing,
  // reports success.
  events.RevenuePaid.Subscribe(this, [this](const std::string&, const sdk::ads::AdInfo& info) {
    _interstitialImpression = true;
    CompleteInterstitial(true, "");
    ReportRevenue(info, false);
  });
  events.Clicked.Subscribe(this, [](const std::string&, const sdk::ads::AdInfo&) {});
  LoadInterstitial();
}

void ApplovinMaxManager::SetUpRewarded() {
  auto& events = _sdk->Rewarded;
  events.Loaded.Subscribe(this, [this](const std::string&, const sdk::ads::AdInfo&) {
    engine::Log::Info("Rewarded ad loaded");
    _rewardedRetryAttempt = 0;
  });
  events.LoadFailed.Subscribe(this, [this](const std::string&, const sdk::ads::AdError&) {
    ++_rewardedRetryAttempt;
    ScheduleRetry(true);
  });
  events.DisplayFailed.Subscribe(
      this, [this](const std::string&, const sdk::ads::AdError&, const sdk::ads::AdInfo&) {
        CompleteRewarded(false);
        LoadRewarded();
      });
  events.Displayed.Subscribe(this, [](const std::string&, const sdk::ads::AdInfo&) {});
  events.Hidden.Subscribe(this, [this](const std::string&, const sdk::ads::AdInfo&) {
    // Does nothing if the reward event came first, because that has already emptied the pending
    // slot; otherwise the ad was closed without a reward.
    CompleteRewarded(false);
    LoadRewarded();
  });
  events.ReceivedReward.Subscribe(
      this, [this](const std::string&, const sdk::ads::Reward&, const sdk::ads::AdInfo&) { CompleteRewarded(true); });
  events.RevenuePaid.Subscribe(this,
                               [this](const std::string&, const sdk::ads::AdInfo& info) { ReportRevenue(info, true); });
  events.Clicked.Subscribe(this, [](const std::string&, const sdk::ads::AdInfo&) {});
  LoadRewarded();
}

// Reached from SDK events, from a retry they scheduled or from LoadMissing, so the SDK is known to
// exist. With ads disabled a retry ends here and schedules no other.
void ApplovinMaxManager::LoadInterstitial() {
  if (_adsDisabled || !_settings) return;
  NormalizeConsentBeforeAdsSdkInit();
  _sdk->LoadInterstitial(InterstitialUnit());
}

void ApplovinMaxManager::LoadRewarded() {
  if (_adsDisabled || !_settings) return;
  NormalizeConsentBeforeAdsSdkInit();
  _sdk->LoadRewardedAd(RewardedUnit());
}

// Requests only the formats that have no ad ready. Before the SDK is initialized it does nothing,
// as the initialized event starts the first loads itself.
void ApplovinMaxManager::LoadMissing() {
  if (!_settings || !_sdk || !_sdk->IsInitialized()) return;
  if (!_sdk->IsInterstitialReady(InterstitialUnit())) LoadInterstitial();
  if (!_sdk->IsRewardedAdReady(RewardedUnit())) LoadRewarded();
}

void ApplovinMaxManager::ScheduleRetry(bool rewarded) {
  const double seconds = RetryDelaySeconds(rewarded ? _rewardedRetryAttempt : _interstitialRetryAttempt);
  // The lambda captures nothing and takes all it needs as parameters: those are copied into the
  // coroutine, while captures would die with the temporary lambda at the first suspension.
  [](ApplovinMaxManager* self, std::shared_ptr<bool> alive, double delay, bool rewarded) -> engine::Task<> {
    co_await engine::Delay(engine::WaitDuration(delay), engine::TimeKind::Realtime);
    // Has to come before any use of self, which may have been destroyed during the delay; the
    // shared flag outlives it.
    if (!*alive) co_return;
    if (rewarded)
      self->LoadRewarded();
    else
      self->LoadInterstitial();
  }(this, _alive, seconds, rewarded)
      .Forget();
}

bool ApplovinMaxManager::IsLoaded(AdType type) const {
  if (_adsDisabled || !_settings || !_sdk) return false;
  switch (type) {
    case AdType::Reward:
      return _sdk->IsRewardedAdReady(RewardedUnit());
    case AdType::Interstitial:
      return _sdk->IsInterstitialReady(InterstitialUnit());
    default:
      return false;
  }
}

void ApplovinMaxManager::OpenMediationDebugger() {
  if (_sdk && _sdk->IsInitialized())
    _sdk->ShowMediationDebugger();
  else
    engine::Log::Warning(kNotInitializedWarning);
}

// Answers at once, before returning, when ads are disabled, in a test build (a success with no ad)
// or when nothing is ready. Otherwise the callback waits for an SDK event.
void ApplovinMaxManager::ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) {
  if (_adsDisabled) return Call(callback, false, "Ads disabled");
  if (IsTestBuild()) return Call(callback, true, "");
  if (_settings && _sdk && _sdk->IsInterstitialReady(InterstitialUnit())) {
    _pendingInterstitial = std::move(callback);
    // Cleared for each show, or the impression of an earlier ad would keep Hidden from reporting a
    // failure.
    _interstitialImpression = false;
    engine::Log::Info("ShowInterstitial " + InterstitialUnit());
    _sdk->ShowInterstitial(InterstitialUnit());
    return;
  }
  Call(callback, false, "Interstitial unavailable");
  engine::Log::Info("Interstitial not ready");
}

void ApplovinMaxManager::CompleteInterstitial(bool success, std::string error) {
  // The first event to get here decides the outcome; later ones find the slot empty.
  if (!_pendingInterstitial) return;
  auto callback = std::move(_pendingInterstitial);
  // Emptied before the call, so the callback can start another show without its new pending entry
  // being wiped. A moved-from std::function is not guaranteed to be empty, hence the explicit
  // null.
  _pendingInterstitial = nullptr;
  callback(InterstitialAdEvent{success, std::move(error)});
}

engine::Task<InterstitialAdEvent> ApplovinMaxManager::ShowInterstitialAsync() {
  engine::TaskCompletionSource<InterstitialAdEvent> done;
  // The callback may run inside this call, in which case the result is already set when the wait
  // begins.
  ShowInterstitial([done](const InterstitialAdEvent& result) { done.TrySetResult(result); });
  engine::Task<InterstitialAdEvent> wait = done.Task();
  InterstitialAdEvent result = co_await wait;
  co_return result;
}

void ApplovinMaxManager::ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                                      EMechanicName mechanicName, EMechanicDetail mechanicDetail) {
  if (_adsDisabled) {
    if (callback) callback(RewardAdEvent{});
    return;
  }
  if (IsTestBuild()) {
    if (callback) callback(RewardAdEvent{true, std::move(rewardId), mechanicName, mechanicDetail});
    return;
  }
  // Drops the previous show's details, so an "unavailable" answer does not carry an old reward id.
  _lastRewarded = RewardAdEvent{};
  if (_settings && _sdk && _sdk->IsRewardedAdReady(RewardedUnit())) {
    // Recorded as not yet successful and before the ad starts, since CompleteRewarded fills in the
    // outcome and ReportRevenue reads the id and mechanic.
    _lastRewarded = RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail};
    _pendingRewarded = std::move(callback);
    _sdk->ShowRewardedAd(RewardedUnit(), engine::Enum::ToString(mechanicDetail));
    return;
  }
  if (callback) callback(_lastRewarded);
  engine::Log::Info("Rewarded ad not ready");
}

void ApplovinMaxManager::CompleteRewarded(bool success) {
  if (!_pendingRewarded) return;
  _lastRewarded.success = success;
  // Same order as for interstitials: the slot is free again by the time the callback runs.
  auto callback = std::move(_pendingRewarded);
  _pendingRewarded = nullptr;
  callback(_lastRewarded);
}

engine::Task<RewardAdEvent> ApplovinMaxManager::ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                                  EMechanicDetail mechanicDetail, bool shouldSkipAd) {
  if (_adsDisabled) co_return RewardAdEvent{};
  // Succeeds without touching the SDK or _lastRewarded, and returns an empty id and Error
  // mechanics instead of the caller's values; callers should rely on the success flag alone.
  if (IsTestBuild() || shouldSkipAd) co_return RewardAdEvent{true, "", EMechanicName::Error, EMechanicDetail::Error};
  if (!_settings || !_sdk || !_sdk->IsRewardedAdReady(RewardedUnit())) {
    engine::Log::Info("Rewarded ad not ready");
    co_return RewardAdEvent{};
  }
  engine::TaskCompletionSource<RewardAdEvent> done;
  _lastRewarded = RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail};
  // Fills the same pending slot as ShowRewarded, so the same SDK events finish the task.
  _pendingRewarded = [done](const RewardAdEvent& result) { done.TrySetResult(result); };
  _sdk->ShowRewardedAd(RewardedUnit(), engine::Enum::ToString(mechanicDetail));
  engine::Task<RewardAdEvent> wait = done.Task();
  RewardAdEvent result = co_await wait;
  co_return result;
}

void ApplovinMaxManager::ReportRevenue(const sdk::ads::AdInfo& info, bool rewarded) {
  Analytics::Shared::AdDetailsData details;
  details.Currency = kDefaultCurrency;
  details.AdPlatform = kNetworkName;
  details.AdSource = info.NetworkName;
  details.AdUnitName = info.AdUnitId;
  details.AdFormat = info.AdFormat;
  details.Precision = info.RevenuePrecision;
  details.Value = info.Revenue;
  // Only rewarded ads carry a reward id and mechanic. They come from _lastRewarded, which outlives
  // the callback, so revenue reported after the reward is still matched to its show until the next
  // one replaces it.
  if (rewarded) {
    details.UserRewardId = _lastRewarded.rewardId;
    details.MechanicName = _lastRewarded.mechanicName;
    details.MechanicDetails = _lastRewarded.mechanicDetail;
    details.EAdFormat = ::EAdFormat::Rewarded;
    _onAdRevenuePaid.Raise(details);
  } else {
    details.EAdFormat = ::EAdFormat::Interstitial;
    _onAdInterstitialRevenuePaid.Raise(details);
  }
}

}  // namespace Monetization::Ads
