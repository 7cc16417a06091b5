/*
 * Runs interstitial and rewarded ads over the second mediation SDK, from start and consent to
 * loading, showing and revenue reports. Init records the calling thread, subscribes to both
 * channels and starts the SDK; a successful start begins loading. A show stores its callback, an
 * SDK event answers it through CompleteInterstitial or CompleteRewarded, and KeepLoaded prepares
 * the next ad. Event handlers change the pending callbacks and flags through OnMain, on the thread
 * that called Init. The shared _alive flag outlives the object and stops queued or delayed work
 * after Dispose.
 */
#include "features/ads/SecondaryAdsNetwork.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Tasks.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"
#include "features/ads/AdsConsent.h"
#include "features/ads/ApplovinMaxManager.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "startup/foundation/GameConfigSO.h"

namespace Monetization::Ads {

namespace {

constexpr const char* kTag = "[SecondaryAdsNetwork] ";
// Both values index _loadAttempts and _reloadScheduled, which have two entries, so they must stay
// 0 and 1.
constexpr int kInterstitial = 0;
constexpr int kRewarded = 1;

}  // namespace

SecondaryAdsNetwork::SecondaryAdsNetwork(std::shared_ptr<sdk::ads::ISecondMediationSdk> sdk,
                                         std::shared_ptr<SecondaryAdsRuntimeSettings> settings,
                                         std::shared_ptr<GameConfigSO> gameConfig,
                                         std::shared_ptr<IUserSettingsStorage> userSettings)
    : _sdk(std::move(sdk)), _gameConfig(std::move(gameConfig)), _userSettings(std::move(userSettings)) {
  // The values are copied and the settings object is not kept. Null settings leave _complete
  // false, so Init stops with a warning and no show can start.
  if (settings) {
    _appKey = settings->AppKey();
    _interstitialPlacementId = settings->InterstitialPlacementId();
    _rewardedPlacementId = settings->RewardedPlacementId();
    _complete = settings->IsComplete();
  }
}

SecondaryAdsNetwork::~SecondaryAdsNetwork() {
  Dispose();
}

// The destructor calls this too, so it may run twice; the second time Unsubscribe returns at once
// because _subscribed is already false. _alive is cleared first, so queued work finds it false.
void SecondaryAdsNetwork::Dispose() {
  *_alive = false;
  // Ends the consent subscription, whose handler holds a raw this.
  _subscriptions.Dispose();
  Unsubscribe();
  _onAdRevenuePaid.Clear();
  _onAdInterstitialRevenuePaid.Clear();
}

// Ignores _adsDisabled, which callers test themselves; StartRewardedShow relies on both of its
// callers for that.
bool SecondaryAdsNetwork::Usable() const {
  return _sdk && _complete;
}

// A posted action holds its own reference to _alive and reads it only when it runs, so one queued
// before Dispose but reached after it is dropped instead of using a destroyed object.
void SecondaryAdsNetwork::OnMain(std::function<void()> action) {
  if (!_mainThread || std::this_thread::get_id() == *_mainThread) {
    action();
    return;
  }
  engine::MainThread::Post([alive = _alive, action = std::move(action)] {
    if (*alive) action();
  });
}

void SecondaryAdsNetwork::Subscribe() {
  // A second registration would run every handler twice and double the revenue reports.
  if (_subscribed) return;
  _subscribed = true;
  auto& inter = _sdk->Interstitial();
  auto& rewarded = _sdk->Rewarded();
  inter.Showed.Subscribe(this, [](const std::string& placement) {
    engine::Log::Info(std::string(kTag) + "Interstitial showed: " + placement);
  });
  inter.Impression.Subscribe(this, [this](const std::string&, const sdk::ads::ImpressionData& data) {
    engine::Log::Info(MediationLog("INTER", data));
    // Filled from the event alone, with no member state read, then copied into the main-thread
    // action. ShowInterstitial takes no mechanic, so a fixed pair is reported.
    Analytics::Shared::AdDetailsData details;
    details.AdPlatform = kPlatformName;
    details.AdSource = data.adNetwork;
    details.AdUnitName = data.placementId;
    details.AdFormat = "INTER";
    details.Value = data.revenue;
    details.Currency = kDefaultCurrency;
    details.MechanicName = EMechanicName::Shop;
    details.MechanicDetails = EMechanicDetail::SpecialOffers;
    details.EAdFormat = ::EAdFormat::Interstitial;
    // The impression is recorded with its answer, on the main thread, before the dismissal that follows.
    OnMain([this, details] {
      _impressionFired = true;
      // The impression, not the dismissal, is what counts as success. Once it is answered here, a
      // later event of the same show finds no pending callback.
      CompleteInterstitial(true, "");
      _onAdInterstitialRevenuePaid.Raise(details);
    });
  });
  inter.FailedToShow.Subscribe(this, [this](const std::string& placement, const sdk::ads::ShowError& error) {
    engine::Log::Info(std::string(kTag) + "Interstitial failed to show: " + placement + ": " + error.message);
    // The message is copied because the error is only a reference and may be gone by the time a
    // posted action runs.
    OnMain([this, message = error.message] {
      NormalizeConsentBeforeAdsSdkInit();
      CompleteInterstitial(false, message);
      KeepLoaded(false);
    });
  });
  inter.Dismissed.Subscribe(this, [this](const std::string& placement) {
    engine::Log::Info(std::string(kTag) + "Interstitial dismissed: " + placement);
    OnMain([this] {
      NormalizeConsentBeforeAdsSdkInit();
      // A show closed without an impression must still be answered, or ShowInterstitialAsync would
      // go on waiting.
      if (!_impressionFired) CompleteInterstitial(false, "Interstitial dismissed without impression");
      KeepLoaded(false);
    });
  });
  rewarded.Showed.Subscribe(this, [](const std::string& placement) {
    engine::Log::Info(std::string(kTag) + "Rewarded showed: " + placement);
  });
  // Only notes the reward; the caller is answered at the dismissal, which passes this flag on as
  // the success value.
  rewarded.EarnedReward.Subscribe(this, [this](const std::string&) { OnMain([this] { _rewardEarned = true; }); });
  rewarded.Impression.Subscribe(this, [this](const std::string&, const sdk::ads::ImpressionData& data) {
    engine::Log::Info(MediationLog("REWARDED", data));
    // Built inside the main-thread action because it reads _lastRewarded. That record stays after
    // CompleteRewarded, so revenue reported after the dismissal still gets its mechanic and reward
    // id.
    OnMain([this, data] {
      Analytics::Shared::AdDetailsData details;
      details.AdPlatform = kPlatformName;
      details.AdSource = data.adNetwork;
      details.AdUnitName = data.placementId;
      details.AdFormat = "REWARDED";
      details.Value = data.revenue;
      details.Currency = kDefaultCurrency;
      details.EAdFormat = ::EAdFormat::Rewarded;
      if (_lastRewarded) {
        details.MechanicName = _lastRewarded->mechanicName;
        details.MechanicDetails = _lastRewarded->mechanicDetail;
        details.UserRewardId = _lastRewarded->rewardId;
      }
      _onAdRevenuePaid.Raise(details);
    });
  });
  rewarded.Dismissed.Subscribe(this, [this](const std::string& placement) {
    engine::Log::Info(std::string(kTag) + "Rewarded dismissed: " + placement);
    OnMain([this] {
      NormalizeConsentBeforeAdsSdkInit();
      CompleteRewarded(_rewardEarned);
      KeepLoaded(true);
    });
  });
  rewarded.FailedToShow.Subscribe(this, [this](const std::string& placement, const sdk::ads::ShowError& error) {
    engine::Log::Info(std::string(kTag) + "Rewarded failed to show: " + placement + ": " + error.message);
    OnMain([this] {
      NormalizeConsentBeforeAdsSdkInit();
      // An ad that failed to show gives no reward, whatever _rewardEarned holds.
      CompleteRewarded(false);
      KeepLoaded(true);
    });
  });
}

// Removes handlers by the same this key they were added with. Both channels share one type, so one
// loop serves them, though Subscribe adds an EarnedReward handler to the rewarded one only.
void SecondaryAdsNetwork::Unsubscribe() {
  if (!_subscribed || !_sdk) return;
  _subscribed = false;
  for (sdk::ads::SecondMediationChannel* channel : {&_sdk->Interstitial(), &_sdk->Rewarded()}) {
    channel->Showed.UnsubscribeAll(this);
    channel->Impression.UnsubscribeAll(this);
    channel->Dismissed.UnsubscribeAll(this);
    channel->FailedToShow.UnsubscribeAll(this);
    channel->EarnedReward.UnsubscribeAll(this);
  }
}

void SecondaryAdsNetwork::Init() {
  // A recorded thread also marks that Init has run, so a second call does nothing, even if the
  // first stopped at incomplete settings.
  if (!_sdk || _mainThread) return;
  // Must come before Subscribe: with no thread recorded, OnMain runs an action on whatever thread
  // the event came from.
  _mainThread = std::this_thread::get_id();
  if (!_complete) {
    engine::Log::Warning(std::string(kTag) + "No app key or placements: the second ad network is not started.");
    return;
  }
  // Handlers are in place before Start, so events raised during the start are not missed.
  Subscribe();
  // Without a game config the SDK runs with test and verbose modes off.
  const bool devMode = _gameConfig && _gameConfig->IsDevMode();
  sdk::ads::SecondMediationSettings settings;
  settings.test = devMode;
  settings.verbose = devMode;
  // The player's answer to the consent message; later changes follow it.
  settings.consent.userConsent = _userSettings && _userSettings->IsConsentGiven();
  // Without a settings storage the consent passed at the start is false and there are no changes
  // to follow.
  if (_userSettings)
    _subscriptions.Add(_userSettings->OnConsentGivenChanged().Subscribe([this](bool given) {
      _sdk->SetUserConsent(given);
    }));
  NormalizeConsentBeforeAdsSdkInit();
  _sdk->Start(_appKey, settings, [this, alive = _alive](const sdk::ads::StartResult& result) {
    // Tested before this is used, since the answer may come after the object is gone; the captured
    // copy of _alive is still valid then.
    if (!*alive) return;
    OnMain([this, result] { OnStarted(result.success, result.failureText); });
  });
}

void SecondaryAdsNetwork::OnStarted(bool success, const std::string& failureText) {
  if (!success) {
    engine::Log::Warning(std::string(kTag) + "XMediator failed to start: " + failureText);
    return;
  }
  engine::Log::Info(std::string(kTag) + "XMediator initialized");
  // If ads are disabled at this point no load begins; LoadMissing can begin it later.
  if (_adsDisabled) return;
  NormalizeConsentBeforeAdsSdkInit();
  KeepLoaded(false);
  KeepLoaded(true);
}

void SecondaryAdsNetwork::KeepLoaded(bool rewarded) {
  const int channel = rewarded ? kRewarded : kInterstitial;
  // _reloadScheduled allows one waiting check per channel, so calls from the start, a dismissal, a
  // failure and LoadMissing do not pile up timers or repeat the load.
  if (_adsDisabled || !Usable() || _reloadScheduled[channel]) return;
  auto& sdkChannel = rewarded ? _sdk->Rewarded() : _sdk->Interstitial();
  const std::string& placement = rewarded ? _rewardedPlacementId : _interstitialPlacementId;
  // A ready ad ends the retries and resets the count, so the next missing ad begins again with the
  // shortest delay.
  if (sdkChannel.IsReady(placement)) {
    _loadAttempts[channel] = 0;
    return;
  }
  sdkChannel.Load(placement);
  ++_loadAttempts[channel];
  _reloadScheduled[channel] = true;
  // The count is raised first: the first wait is for attempt 1, 2 s, the next for attempt 2, 4 s.
  // The coroutine below takes its values as parameters because these are copied into its frame,
  // while captures would die with the temporary lambda.
  const double delay = ApplovinMaxManager::RetryDelaySeconds(_loadAttempts[channel]);
  // Checks after the delay and asks again while the placement is still not ready.
  [](SecondaryAdsNetwork* self, std::shared_ptr<bool> alive, double seconds, bool rewarded) -> engine::Task<> {
    co_await engine::Delay(engine::WaitDuration(seconds), engine::TimeKind::Realtime);
    // The object may be destroyed during the wait, so self is used only after this test.
    if (!*alive) co_return;
    // Cleared before KeepLoaded, whose guard would otherwise return and end the retries. If ads
    // were disabled during the wait, KeepLoaded stops there and the chain ends until another call
    // starts it.
    self->_reloadScheduled[rewarded ? kRewarded : kInterstitial] = false;
    self->KeepLoaded(rewarded);
  }(this, _alive, delay, rewarded)
      .Forget();
}

void SecondaryAdsNetwork::LoadMissing() {
  // Before the SDK is up there is nothing to do: OnStarted makes the first loads.
  if (!_sdk || !_sdk->IsInitialized()) return;
  KeepLoaded(false);
  KeepLoaded(true);
}

bool SecondaryAdsNetwork::IsLoaded(AdType type) const {
  // Disabling ads only hides a ready placement; nothing is unloaded here, so it can be reported
  // again once ads are allowed.
  if (_adsDisabled || !Usable()) return false;
  switch (type) {
    case AdType::Reward:
      return _sdk->Rewarded().IsReady(_rewardedPlacementId);
    case AdType::Interstitial:
      return _sdk->Interstitial().IsReady(_interstitialPlacementId);
    default:
      return false;
  }
}

void SecondaryAdsNetwork::OpenMediationDebugger() {
  if (_sdk && _sdk->IsInitialized())
    _sdk->OpenDebuggingSuite();
  else
    engine::Log::Warning(
        "[ad_debugger] XMediator is not initialized yet: open it once the ads have started on the device.");
}

void SecondaryAdsNetwork::ShowInterstitial(std::function<void(const InterstitialAdEvent&)> callback) {
  // Both refusals, ads disabled and placement not ready, call back before this method returns. A
  // started show is answered by an SDK event.
  if (_adsDisabled) {
    if (callback) callback(InterstitialAdEvent{false, "Ads disabled"});
    return;
  }
  if (Usable() && _sdk->Interstitial().IsReady(_interstitialPlacementId)) {
    // Stored before Show, so an event raised during that call already finds the callback and a
    // cleared impression flag.
    _pendingInterstitial = std::move(callback);
    _impressionFired = false;
    engine::Log::Info(std::string(kTag) + "ShowInterstitial " + _interstitialPlacementId);
    _sdk->Interstitial().Show(_interstitialPlacementId, "interstitial");
    return;
  }
  if (callback) callback(InterstitialAdEvent{false, "Interstitial unavailable"});
  engine::Log::Info(std::string(kTag) + "Interstitial not ready");
}

void SecondaryAdsNetwork::CompleteInterstitial(bool success, std::string error) {
  if (!_pendingInterstitial) return;
  // The callback is taken out and the member emptied before the call, so it runs once and may
  // itself start another show without its new callback being wiped. The explicit null is needed
  // because a moved-from std::function has no specified content.
  auto callback = std::move(_pendingInterstitial);
  _pendingInterstitial = nullptr;
  callback(InterstitialAdEvent{success, std::move(error)});
}

engine::Task<InterstitialAdEvent> SecondaryAdsNetwork::ShowInterstitialAsync() {
  engine::TaskCompletionSource<InterstitialAdEvent> done;
  // The lambda's copy of done completes the same task. A refused show completes it before the
  // await below is reached.
  ShowInterstitial([done](const InterstitialAdEvent& result) { done.TrySetResult(result); });
  engine::Task<InterstitialAdEvent> wait = done.Task();
  InterstitialAdEvent result = co_await wait;
  co_return result;
}

// On a refusal the callback is dropped uncalled, so a caller that gets false must answer by
// itself. On true, CompleteRewarded answers.
bool SecondaryAdsNetwork::StartRewardedShow(std::string rewardId, EMechanicName mechanicName,
                                            EMechanicDetail mechanicDetail,
                                            std::function<void(const RewardAdEvent&)> callback) {
  if (!Usable() || !_sdk->Rewarded().IsReady(_rewardedPlacementId)) {
    engine::Log::Info(std::string(kTag) + "Rewarded ad not ready");
    return false;
  }
  // Keeps the request with success false until the outcome is known. The reward flag is cleared as
  // well, so a reward from an earlier show cannot count for this one.
  _lastRewarded = RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail};
  _pendingRewarded = std::move(callback);
  _rewardEarned = false;
  _sdk->Rewarded().Show(_rewardedPlacementId, engine::Enum::ToString(mechanicName));
  return true;
}

void SecondaryAdsNetwork::ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                                       EMechanicName mechanicName, EMechanicDetail mechanicDetail) {
  if (_adsDisabled) {
    if (callback) callback(RewardAdEvent{});
    return;
  }
  // A copy is handed over because StartRewardedShow drops its callback on a refusal, and the
  // original is then needed for the answer.
  auto pending = callback;
  if (!StartRewardedShow(std::move(rewardId), mechanicName, mechanicDetail, std::move(pending)) && callback)
    callback(RewardAdEvent{});
}

void SecondaryAdsNetwork::CompleteRewarded(bool success) {
  if (!_pendingRewarded || !_lastRewarded) return;
  // The outcome is written into the stored request, so the caller gets its own reward id and
  // mechanic back with it.
  _lastRewarded->success = success;
  auto callback = std::move(_pendingRewarded);
  _pendingRewarded = nullptr;
  callback(*_lastRewarded);
}

engine::Task<RewardAdEvent> SecondaryAdsNetwork::ShowRewardedAsync(std::string rewardId, EMechanicName mechanicName,
                                                                   EMechanicDetail mechanicDetail, bool shouldSkipAd) {
  if (_adsDisabled) co_return RewardAdEvent{};
  // Disabled ads win over a skip, as they are tested first. A skipped ad counts as a success but
  // does not carry the caller's request: the id is empty and both mechanic fields are Error.
  if (shouldSkipAd) co_return RewardAdEvent{true, "", EMechanicName::Error, EMechanicDetail::Error};
  engine::TaskCompletionSource<RewardAdEvent> done;
  if (!StartRewardedShow(std::move(rewardId), mechanicName, mechanicDetail,
                         [done](const RewardAdEvent& result) { done.TrySetResult(result); }))
    co_return RewardAdEvent{};
  engine::Task<RewardAdEvent> wait = done.Task();
  RewardAdEvent result = co_await wait;
  co_return result;
}

// Joins the winner and the waterfall into one multi-line log entry. The invariant culture keeps
// number formats the same on every device, so 0.5 is not written as 0,5 under some locales.
std::string SecondaryAdsNetwork::MediationLog(const std::string& tag, const sdk::ads::ImpressionData& data) {
  std::string text = std::string(kTag) + "XMediator impression [" + tag + "]\n";
  text += "WINNER: network=" + data.adNetwork + ", via mediation=" + data.mediation + ", " +
          engine::text::Format(engine::CultureInfo::Invariant(), "ecpm={0}, revenue={1}", data.ecpm.ToInvariantDigits(), data.revenue);
  if (!data.waterfall.empty()) {
    text += "\nWaterfall (all levels):";
    for (const sdk::ads::WaterfallEntry& entry : data.waterfall) {
      text += "\n";
      // An entry holds one of the kinds, and get_if gives null for the others, so at most one
      // branch adds text. The marks are equally wide to keep the levels aligned.
      if (const auto* won = std::get_if<sdk::ads::WaterfallWon>(&entry))
        text += "  [WON ] " + won->network + " via " + won->mediation + " " +
                engine::text::Format(engine::CultureInfo::Invariant(), "(ecpm={0}, latency={1}ms)", won->ecpm, won->latencyMs);
      else if (const auto* failed = std::get_if<sdk::ads::WaterfallFailed>(&entry))
        text += "  [FAIL] " + failed->name + " " + engine::text::Format(engine::CultureInfo::Invariant(), "(ecpm={0}, error={1})", failed->ecpm, failed->error);
      else if (const auto* skipped = std::get_if<sdk::ads::WaterfallSkipped>(&entry))
        text += engine::text::Format(engine::CultureInfo::Invariant(), "  [skip] {0} (ecpm={1})", skipped->name, skipped->ecpm);
    }
  }
  return text;
}

}  // namespace Monetization::Ads
