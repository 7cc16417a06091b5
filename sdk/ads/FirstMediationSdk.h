#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "sdk/ads/CallbackQueue.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
}
namespace sdk::analytics {
class IPlatformSharedPrefs;
}

namespace sdk::ads {

struct AdInfo {
  std::string NetworkName;
  std::string AdUnitId;
  std::string AdFormat;
  double Revenue = 0;
  std::string RevenuePrecision;
};

enum class ErrorCode {
  NoFill,
  NetworkError,
  NetworkTimeout,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
  Unspecified
};
const char* ErrorCodeName(ErrorCode code);

struct AdError {
  ErrorCode Code = ErrorCode::Unspecified;
  std::string Message;
  std::string CodeName() const { return ErrorCodeName(Code); }
};

struct Reward {
  std::string Label;
  int Amount = 0;
};

// The events of one ad format. ReceivedReward is raised on the rewarded format only.
struct FullscreenAdEvents {
  engine::Event<const std::string&, const AdInfo&> Loaded;
  engine::Event<const std::string&, const AdError&> LoadFailed;
  engine::Event<const std::string&, const AdInfo&> Displayed;
  engine::Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
  engine::Event<const std::string&, const AdInfo&> Hidden;
  engine::Event<const std::string&, const AdInfo&> RevenuePaid;
  engine::Event<const std::string&, const AdInfo&> Clicked;
  engine::Event<const std::string&, const Reward&, const AdInfo&> ReceivedReward;
};

// The first mediation network. A show uses up the unit's ready ad; the SDK never reloads by itself.
// Event order of one show: Displayed, RevenuePaid, [ReceivedReward,] Hidden; a failed show raises
// DisplayFailed alone. With SetInvokeEventsOnMainThread(true) every event arrives on the main thread.
class IFirstMediationSdk {
 public:
  virtual ~IFirstMediationSdk() = default;

  virtual void SetInvokeEventsOnMainThread(bool value) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  // `placement` names where in the game the ad shows.
  virtual void ShowInterstitial(const std::string& unit, const std::string& placement = {}) = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit, const std::string& placement = {}) = 0;

  engine::Event<> OnInitialized;
  FullscreenAdEvents Interstitial;
  FullscreenAdEvents Rewarded;
};

struct LocalAdKnobs {
  // Share of loads that fill, drawn from the game's random source.
  double fillRate = 1.0;
  // Share of loads and shows that fail with a network error, drawn from the game's random source.
  double failureRate = 0.0;
  int failNextLoads = 0;
  int failNextShows = 0;
  double loadLatencySeconds = 0.5;
  // Real time an ad stays on screen.
  double showSeconds = 2.0;
  double revenue = 0.01;
  std::string networkName = "LocalNetwork";
  // The player closes the ad before the reward (half-way through).
  bool closeBeforeReward = false;
  Reward reward{"coins", 1};

  // "ads.local.*" over the defaults.
  static LocalAdKnobs FromSettings(const SdkSettings& settings);
};

// Simulates the network on the engine clocks: loads fill after the load latency, a show lasts
// `showSeconds` of real time (on the virtual clock in tests). Reads the consent flag from the platform
// preferences at init and before each load and logs it.
class LocalFirstMediationSdk final : public IFirstMediationSdk {
 public:
  explicit LocalFirstMediationSdk(LocalAdKnobs knobs = {},
                                  std::shared_ptr<analytics::IPlatformSharedPrefs> prefs = nullptr);
  ~LocalFirstMediationSdk() override;

  void SetInvokeEventsOnMainThread(bool value) override { onMainThread_ = value; }
  void SetHasUserConsent(bool consent) override;
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void ShowMediationDebugger() override;

  void LoadInterstitial(const std::string& unit) override { Load(Format::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const override {
    return ready_.contains({Format::Interstitial, unit});
  }
  void ShowInterstitial(const std::string& unit, const std::string& placement = {}) override {
    Show(Format::Interstitial, unit, placement);
  }

  void LoadRewardedAd(const std::string& unit) override { Load(Format::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const override {
    return ready_.contains({Format::Rewarded, unit});
  }
  void ShowRewardedAd(const std::string& unit, const std::string& placement = {}) override {
    Show(Format::Rewarded, unit, placement);
  }

  // The simulated ad on screen: what a window shows in its place.
  struct SimulatedShow {
    std::string format;  // "Rewarded" or "Interstitial"
    std::string unit;
    std::string placement;
    double seconds = 0;
  };

  LocalAdKnobs& Knobs() { return knobs_; }
  // Unit and whether its ad is now on screen; while it is, CurrentShow describes it.
  engine::Event<const std::string&, bool> ShowStateChanged;
  bool IsShowing() const { return showing_; }
  const std::optional<SimulatedShow>& CurrentShow() const { return current_; }
  std::optional<bool> ReceivedConsent() const { return consent_; }

 private:
  enum class Format { Interstitial, Rewarded };
  using Key = std::pair<Format, std::string>;

  void Load(Format format, const std::string& unit);
  void Show(Format format, const std::string& unit, const std::string& placement);
  engine::Task<> RunLoad(Format format, std::string unit);
  engine::Task<> RunShow(Format format, std::string unit);
  void LogConsentFlag();
  AdInfo InfoFor(Format format, const std::string& unit) const;
  FullscreenAdEvents& EventsOf(Format format) { return format == Format::Rewarded ? Rewarded : Interstitial; }
  // Raises now on the main thread, or from a worker when the game did not ask for the main thread.
  void Deliver(std::function<void()> raise);
  bool DrawFailure();

  LocalAdKnobs knobs_;
  std::shared_ptr<analytics::IPlatformSharedPrefs> prefs_;
  SdkLog log_{"Ads"};
  bool onMainThread_ = false;
  bool initialized_ = false;
  bool showing_ = false;
  std::optional<SimulatedShow> current_;
  std::optional<bool> consent_;
  std::set<Key> loading_;
  std::set<Key> ready_;
  CallbackQueue callbacks_;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// Records calls and lets tests drive the events.
class FakeFirstMediationSdk final : public IFirstMediationSdk {
 public:
  void SetInvokeEventsOnMainThread(bool value) override { invokeOnMainThread = value; }
  void SetHasUserConsent(bool consent) override { this->consent = consent; }
  void Initialize() override;
  bool IsInitialized() const override { return initialized; }
  void ShowMediationDebugger() override { ++debuggerShows; }

  void LoadInterstitial(const std::string& unit) override { ++interstitialLoads[unit]; }
  bool IsInterstitialReady(const std::string& unit) const override {
    return interstitialReady.contains(unit);
  }
  void ShowInterstitial(const std::string& unit, const std::string& placement = {}) override {
    ++interstitialShows[unit];
    lastPlacement = placement;
  }
  void LoadRewardedAd(const std::string& unit) override { ++rewardedLoads[unit]; }
  bool IsRewardedAdReady(const std::string& unit) const override { return rewardedReady.contains(unit); }
  void ShowRewardedAd(const std::string& unit, const std::string& placement = {}) override {
    ++rewardedShows[unit];
    lastPlacement = placement;
  }

  // Whether Initialize raises OnInitialized at once.
  bool initializeCompletes = true;
  std::string lastPlacement;
  bool initialized = false;
  bool invokeOnMainThread = false;
  std::optional<bool> consent;
  int initializeCalls = 0;
  int debuggerShows = 0;
  std::set<std::string> interstitialReady;
  std::set<std::string> rewardedReady;
  std::map<std::string, int> interstitialLoads, interstitialShows, rewardedLoads, rewardedShows;
};

}  // namespace sdk::ads
