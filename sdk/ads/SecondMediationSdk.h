/*
 * Defines the interface to the second ad network, a local simulation of it and a recording fake
 * for tests. Start hands over the app key and settings and answers through a StartResult callback;
 * ads then go through one SecondMediationChannel per format. A channel takes Load, IsReady and
 * Show as calls and reports a show through its events. Both implementations own their two
 * channels, so a reference from Interstitial or Rewarded is valid only while the SDK object lives.
 */
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/Event.h"
#include "engine/numeric/Decimal.h"
#include "engine/task/TaskFwd.h"
#include "sdk/ads/CallbackQueue.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
}

namespace sdk::ads {

struct SecondMediationSettings {
  // Handed over with the settings in Start. SetUserConsent later carries a single bool, so the
  // other three flags are fixed by what Start was given.
  struct Consent {
    bool userConsent = false;
    bool doNotSell = false;
    bool childDirected = false;
    bool cmpAutomation = false;
  };
  bool test = false;
  bool verbose = false;
  std::string clientVersion;
  std::vector<std::string> placementIds;
  std::map<std::string, std::string> userProperties;
  Consent consent;
};

// The defaults read as a failure without a text, so a successful answer must set `success`
// explicitly.
struct StartResult {
  bool success = false;
  std::string failureText;
};

// The only waterfall step with a latency. As the first alternative of WaterfallEntry it is also
// what a default-constructed entry holds.
struct WaterfallWon {
  std::string network;
  std::string mediation;
  double ecpm = 0;
  int latencyMs = 0;
};
struct WaterfallFailed {
  std::string name;
  double ecpm = 0;
  std::string error;
};
struct WaterfallSkipped {
  std::string name;
  double ecpm = 0;
};
using WaterfallEntry = std::variant<WaterfallWon, WaterfallFailed, WaterfallSkipped>;

// Here `ecpm` is a Decimal, while `revenue` and the ecpm of each waterfall entry are doubles, so
// comparing them needs a conversion.
struct ImpressionData {
  double revenue = 0;
  engine::Decimal ecpm;
  std::string placementId;
  std::string adNetwork;
  std::string mediation;
  std::vector<WaterfallEntry> waterfall;
};

struct ShowError {
  std::string message;
};

// One channel (interstitial or rewarded) of the second network. Its notifications arrive off the main
// thread. Order of one show: Showed, Impression, [EarnedReward,] Dismissed.
class SecondMediationChannel {
 public:
  virtual ~SecondMediationChannel() = default;
  // No event reports the end of a load, so callers learn of it by asking IsReady.
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement, const std::string& adSpace) = 0;

  engine::Event<const std::string&> Showed;
  engine::Event<const std::string&, const ImpressionData&> Impression;
  engine::Event<const std::string&> Dismissed;
  engine::Event<const std::string&, const ShowError&> FailedToShow;
  // Rewarded channel only.
  engine::Event<const std::string&> EarnedReward;
};

class ISecondMediationSdk {
 public:
  virtual ~ISecondMediationSdk() = default;
  // `onComplete` is taken by value, so an implementation can keep it and answer after Start has
  // returned.
  virtual void Start(const std::string& appKey, const SecondMediationSettings& settings,
                     std::function<void(const StartResult&)> onComplete) = 0;
  virtual bool IsInitialized() const = 0;
  // The user's consent changed after the start.
  virtual void SetUserConsent(bool consent) = 0;
  virtual void OpenDebuggingSuite() = 0;
  virtual SecondMediationChannel& Interstitial() = 0;
  virtual SecondMediationChannel& Rewarded() = 0;
};

struct SecondLocalKnobs {
  // Worker, the default below, matches the channel contract that notifications arrive off the main
  // thread.
  enum class CallbackThread { Worker, Main };
  double loadLatencySeconds = 0.5;
  double showSeconds = 2.0;
  double revenue = 0.01;
  std::string networkName = "LocalNetwork";
  bool closeBeforeReward = false;
  int failNextShows = 0;
  CallbackThread callbackThread = CallbackThread::Worker;

  // "ads.local.*" over the defaults; "callbackThread" is "worker" or "main".
  static SecondLocalKnobs FromSettings(const SdkSettings& settings);
};

// Simulates the network like the first one's Local, and keeps placements ready: after each show or
// failure it loads the placement again by itself.
class LocalSecondMediationSdk final : public ISecondMediationSdk {
 public:
  explicit LocalSecondMediationSdk(SecondLocalKnobs knobs = {});
  // Defined out of line because Channel is only declared here, and a unique_ptr can delete its
  // object only where the class is complete.
  ~LocalSecondMediationSdk() override;

  void Start(const std::string& appKey, const SecondMediationSettings& settings,
             std::function<void(const StartResult&)> onComplete) override;
  bool IsInitialized() const override { return initialized_; }
  void SetUserConsent(bool consent) override;
  void OpenDebuggingSuite() override { log_.Info("debugging suite opened"); }
  SecondMediationChannel& Interstitial() override;
  SecondMediationChannel& Rewarded() override;

  // A mutable reference, so the knobs can still be turned after construction.
  SecondLocalKnobs& Knobs() { return knobs_; }
  const SecondMediationSettings& ReceivedSettings() const { return settings_; }

 private:
  class Channel;

  SecondLocalKnobs knobs_;
  SecondMediationSettings settings_;
  SdkLog log_{"Ads2"};
  bool initialized_ = false;
  // Declared before the channels and therefore destroyed after them, since members go in reverse
  // order.
  CallbackQueue callbacks_;
  // Shared rather than a plain member, so that a copy of the pointer can outlive this object and
  // still be read.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  std::unique_ptr<Channel> interstitial_;
  std::unique_ptr<Channel> rewarded_;
};

// Readiness is a field; Load and Show are counted; tests raise the channel events on any thread.
class FakeSecondMediationSdk final : public ISecondMediationSdk {
 public:
  // Only records. Load does not make a placement ready and Show raises no event, so a test fills
  // `ready` and raises the events itself.
  class Channel final : public SecondMediationChannel {
   public:
    // A placement not seen before starts at 0, so its first load makes the count 1.
    void Load(const std::string& placement) override { ++loads[placement]; }
    bool IsReady(const std::string& placement) const override { return ready.contains(placement); }
    // Recorded whether or not the placement is ready. Show("p1", "menu") is stored as "p1/menu".
    void Show(const std::string& placement, const std::string& adSpace) override {
      shows.push_back(placement + "/" + adSpace);
    }
    std::set<std::string> ready;
    std::map<std::string, int> loads;
    std::vector<std::string> shows;
  };

  void Start(const std::string& appKey, const SecondMediationSettings& settings,
             std::function<void(const StartResult&)> onComplete) override;
  bool IsInitialized() const override { return initialized; }
  void SetUserConsent(bool consent) override { consentUpdates.push_back(consent); }
  void OpenDebuggingSuite() override { ++debuggingSuiteOpens; }
  SecondMediationChannel& Interstitial() override { return interstitial; }
  SecondMediationChannel& Rewarded() override { return rewarded; }

  // What Start answers; none holds the answer.
  std::optional<StartResult> startAnswer = StartResult{true, ""};
  // IsInitialized returns this field as it stands, and tests can write it directly.
  bool initialized = false;
  std::string appKey;
  SecondMediationSettings settings;
  int debuggingSuiteOpens = 0;
  // One entry per SetUserConsent call, repeats included: true, true, false stays three entries.
  std::vector<bool> consentUpdates;
  Channel interstitial;
  Channel rewarded;
};

}  // namespace sdk::ads
