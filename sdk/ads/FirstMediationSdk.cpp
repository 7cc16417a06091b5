#include "sdk/ads/FirstMediationSdk.h"

#include "engine/MainThread.h"
#include "engine/random/Random.h"
#include "engine/task/Tasks.h"
#include "sdk/analytics/PlatformSharedPrefs.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::ads {

const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::NoFill:
      return "NoFill";
    case ErrorCode::NetworkError:
      return "NetworkError";
    case ErrorCode::NetworkTimeout:
      return "NetworkTimeout";
    case ErrorCode::FullscreenAdAlreadyShowing:
      return "FullscreenAdAlreadyShowing";
    case ErrorCode::FullscreenAdNotReady:
      return "FullscreenAdNotReady";
    case ErrorCode::Unspecified:
      return "Unspecified";
  }
  return "Unspecified";
}

LocalAdKnobs LocalAdKnobs::FromSettings(const SdkSettings& settings) {
  LocalAdKnobs k;
  k.fillRate = settings.GetDouble("ads.local.fillRate", k.fillRate);
  k.failureRate = settings.GetDouble("ads.local.failureRate", k.failureRate);
  k.loadLatencySeconds = settings.GetDouble("ads.local.loadLatencySeconds", k.loadLatencySeconds);
  k.showSeconds = settings.GetDouble("ads.local.showSeconds", k.showSeconds);
  k.revenue = settings.GetDouble("ads.local.revenue", k.revenue);
  k.networkName = settings.GetString("ads.local.networkName", k.networkName);
  k.closeBeforeReward = settings.GetBool("ads.local.closeBeforeReward", k.closeBeforeReward);
  return k;
}

LocalFirstMediationSdk::LocalFirstMediationSdk(LocalAdKnobs knobs,
                                               std::shared_ptr<analytics::IPlatformSharedPrefs> prefs)
    : knobs_(std::move(knobs)), prefs_(std::move(prefs)) {}

LocalFirstMediationSdk::~LocalFirstMediationSdk() {
  *alive_ = false;
}

void LocalFirstMediationSdk::SetHasUserConsent(bool consent) {
  consent_ = consent;
  log_.Info(std::string("user consent ") + (consent ? "true" : "false"));
}

void LocalFirstMediationSdk::LogConsentFlag() {
  if (!prefs_) return;
  auto flag = analytics::ReadGdprApplies(*prefs_);
  log_.Info(std::string(analytics::kGdprAppliesKey) + "=" +
            (flag ? std::to_string(*flag) : std::string("absent")));
}

void LocalFirstMediationSdk::Initialize() {
  LogConsentFlag();
  if (initialized_) return;
  log_.Info("initialize");
  Deliver([this] {
    initialized_ = true;
    OnInitialized.Raise();
  });
}

void LocalFirstMediationSdk::ShowMediationDebugger() {
  log_.Info("mediation debugger shown");
}

void LocalFirstMediationSdk::Deliver(std::function<void()> raise) {
  auto guarded = [alive = alive_, raise = std::move(raise)] {
    if (*alive) raise();
  };
  if (onMainThread_) {
    engine::MainThread::Post(std::move(guarded));
  } else {
    // Without the main-thread option the SDK calls back on a thread of its own.
    callbacks_.Post(std::move(guarded));
  }
}

bool LocalFirstMediationSdk::DrawFailure() {
  return knobs_.failureRate > 0 && engine::Random::value() < static_cast<float>(knobs_.failureRate);
}

AdInfo LocalFirstMediationSdk::InfoFor(Format format, const std::string& unit) const {
  return AdInfo{knobs_.networkName, unit, format == Format::Rewarded ? "REWARDED" : "INTER", knobs_.revenue,
                "exact"};
}

void LocalFirstMediationSdk::Load(Format format, const std::string& unit) {
  LogConsentFlag();
  Key key{format, unit};
  // A load while one runs or an ad waits changes nothing, as with the real SDK.
  if (loading_.contains(key) || ready_.contains(key)) return;
  loading_.insert(key);
  RunLoad(format, unit).Forget();
}

engine::Task<> LocalFirstMediationSdk::RunLoad(Format format, std::string unit) {
  auto alive = alive_;
  co_await engine::Delay(engine::WaitDuration(knobs_.loadLatencySeconds), engine::TimeKind::Realtime);
  if (!*alive) co_return;
  loading_.erase({format, unit});
  std::optional<AdError> error;
  if (knobs_.failNextLoads > 0) {
    --knobs_.failNextLoads;
    error = AdError{ErrorCode::NetworkError, "simulated load failure"};
  } else if (DrawFailure()) {
    error = AdError{ErrorCode::NetworkError, "simulated load failure"};
  } else if (knobs_.fillRate < 1.0 && engine::Random::value() >= static_cast<float>(knobs_.fillRate)) {
    error = AdError{ErrorCode::NoFill, "no fill"};
  }
  auto& events = EventsOf(format);
  if (error) {
    Deliver([&events, unit, e = *error] { events.LoadFailed.Raise(unit, e); });
    co_return;
  }
  ready_.insert({format, unit});
  Deliver([&events, unit, info = InfoFor(format, unit)] { events.Loaded.Raise(unit, info); });
}

void LocalFirstMediationSdk::Show(Format format, const std::string& unit, const std::string& placement) {
  auto& events = EventsOf(format);
  auto info = InfoFor(format, unit);
  auto fail = [&](ErrorCode code, std::string message) {
    Deliver([&events, unit, e = AdError{code, std::move(message)}, info] {
      events.DisplayFailed.Raise(unit, e, info);
    });
  };
  if (showing_) return fail(ErrorCode::FullscreenAdAlreadyShowing, "another ad is showing");
  if (!ready_.erase({format, unit})) return fail(ErrorCode::FullscreenAdNotReady, "ad not ready");
  if (knobs_.failNextShows > 0) {
    --knobs_.failNextShows;
    return fail(ErrorCode::Unspecified, "simulated display failure");
  }
  if (DrawFailure()) return fail(ErrorCode::Unspecified, "simulated display failure");
  showing_ = true;
  current_ = SimulatedShow{format == Format::Rewarded ? "Rewarded" : "Interstitial", unit, placement,
                           knobs_.closeBeforeReward ? knobs_.showSeconds / 2 : knobs_.showSeconds};
  ShowStateChanged.Raise(unit, true);
  RunShow(format, unit).Forget();
}

engine::Task<> LocalFirstMediationSdk::RunShow(Format format, std::string unit) {
  auto alive = alive_;
  auto& events = EventsOf(format);
  const auto info = InfoFor(format, unit);
  log_.Info("showing " + unit);
  Deliver([&events, unit, info] {
    events.Displayed.Raise(unit, info);
    events.RevenuePaid.Raise(unit, info);
  });
  const bool closesEarly = knobs_.closeBeforeReward;
  const double seconds = closesEarly ? knobs_.showSeconds / 2 : knobs_.showSeconds;
  co_await engine::Delay(engine::WaitDuration(seconds), engine::TimeKind::Realtime);
  if (!*alive) co_return;
  showing_ = false;
  current_.reset();
  ShowStateChanged.Raise(unit, false);
  const bool rewards = format == Format::Rewarded && !closesEarly;
  Deliver([&events, unit, info, rewards, reward = knobs_.reward] {
    if (rewards) events.ReceivedReward.Raise(unit, reward, info);
    events.Hidden.Raise(unit, info);
  });
}

void FakeFirstMediationSdk::Initialize() {
  ++initializeCalls;
  if (!initializeCompletes || initialized) return;
  initialized = true;
  OnInitialized.Raise();
}

}  // namespace sdk::ads
