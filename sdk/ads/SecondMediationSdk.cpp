#include "sdk/ads/SecondMediationSdk.h"

#include "engine/MainThread.h"
#include "engine/task/Tasks.h"
#include "sdk/core/Redact.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::ads {

SecondLocalKnobs SecondLocalKnobs::FromSettings(const SdkSettings& settings) {
  SecondLocalKnobs k;
  k.loadLatencySeconds = settings.GetDouble("ads.local.loadLatencySeconds", k.loadLatencySeconds);
  k.showSeconds = settings.GetDouble("ads.local.showSeconds", k.showSeconds);
  k.revenue = settings.GetDouble("ads.local.revenue", k.revenue);
  k.networkName = settings.GetString("ads.local.networkName", k.networkName);
  k.closeBeforeReward = settings.GetBool("ads.local.closeBeforeReward", k.closeBeforeReward);
  k.callbackThread = settings.GetString("ads.local.callbackThread", "worker") == "main"
                         ? CallbackThread::Main
                         : CallbackThread::Worker;
  return k;
}

class LocalSecondMediationSdk::Channel final : public SecondMediationChannel {
 public:
  Channel(LocalSecondMediationSdk& owner, bool rewarded) : owner_(owner), rewarded_(rewarded) {}

  void Load(const std::string& placement) override {
    std::lock_guard lock(mutex_);
    if (ready_.contains(placement) || loading_.contains(placement)) return;
    loading_.insert(placement);
    RunLoad(placement).Forget();
  }

  bool IsReady(const std::string& placement) const override {
    std::lock_guard lock(mutex_);
    return ready_.contains(placement);
  }

  void Show(const std::string& placement, const std::string& adSpace) override {
    bool wasReady;
    {
      std::lock_guard lock(mutex_);
      wasReady = ready_.erase(placement) > 0;
    }
    auto& k = owner_.knobs_;
    if (!wasReady || showing_ || k.failNextShows > 0) {
      if (wasReady && !showing_) --k.failNextShows;
      const std::string message = !wasReady  ? "ad not ready"
                                  : showing_ ? "another ad is showing"
                                             : "simulated show failure";
      Deliver([this, placement, message] { FailedToShow.Raise(placement, ShowError{message}); });
      Load(placement);
      return;
    }
    RunShow(placement, adSpace).Forget();
  }

 private:
  void Deliver(std::function<void()> raise) {
    auto guarded = [alive = owner_.alive_, raise = std::move(raise)] {
      if (*alive) raise();
    };
    if (owner_.knobs_.callbackThread == SecondLocalKnobs::CallbackThread::Main)
      engine::MainThread::Post(std::move(guarded));
    else
      owner_.callbacks_.Post(std::move(guarded));
  }

  engine::Task<> RunLoad(std::string placement) {
    auto alive = owner_.alive_;
    co_await engine::Delay(engine::WaitDuration(owner_.knobs_.loadLatencySeconds),
                           engine::TimeKind::Realtime);
    if (!*alive) co_return;
    std::lock_guard lock(mutex_);
    loading_.erase(placement);
    ready_.insert(placement);
  }

  engine::Task<> RunShow(std::string placement, std::string adSpace) {
    auto alive = owner_.alive_;
    showing_ = true;
    const auto& k = owner_.knobs_;
    ImpressionData data;
    data.revenue = k.revenue;
    data.ecpm = engine::Decimal::FromDouble(k.revenue * 1000);
    data.placementId = placement;
    data.adNetwork = k.networkName;
    data.mediation = "local";
    data.waterfall = {WaterfallSkipped{"SkippedNetwork", 0.5},
                      WaterfallFailed{"FailedNetwork", 2.0, "no fill"},
                      WaterfallWon{k.networkName, "local", k.revenue * 1000, 120}};
    owner_.log_.Info("showing " + placement + " in " + adSpace);
    Deliver([this, placement, data] {
      Showed.Raise(placement);
      Impression.Raise(placement, data);
    });
    const bool early = k.closeBeforeReward;
    co_await engine::Delay(engine::WaitDuration(early ? k.showSeconds / 2 : k.showSeconds),
                           engine::TimeKind::Realtime);
    if (!*alive) co_return;
    showing_ = false;
    const bool reward = rewarded_ && !early;
    Deliver([this, placement, reward] {
      if (reward) EarnedReward.Raise(placement);
      Dismissed.Raise(placement);
    });
    // The adapter never reloads, so the SDK keeps the placement ready itself.
    Load(placement);
  }

  LocalSecondMediationSdk& owner_;
  bool rewarded_;
  bool showing_ = false;
  mutable std::mutex mutex_;
  std::set<std::string> ready_;
  std::set<std::string> loading_;
};

LocalSecondMediationSdk::LocalSecondMediationSdk(SecondLocalKnobs knobs)
    : knobs_(std::move(knobs)),
      interstitial_(std::make_unique<Channel>(*this, false)),
      rewarded_(std::make_unique<Channel>(*this, true)) {}

LocalSecondMediationSdk::~LocalSecondMediationSdk() {
  *alive_ = false;
}

SecondMediationChannel& LocalSecondMediationSdk::Interstitial() {
  return *interstitial_;
}
SecondMediationChannel& LocalSecondMediationSdk::Rewarded() {
  return *rewarded_;
}

void LocalSecondMediationSdk::Start(const std::string& appKey, const SecondMediationSettings& settings,
                                    std::function<void(const StartResult&)> onComplete) {
  settings_ = settings;
  StartResult result{true, ""};
  if (appKey.empty()) result = {false, "no app key"};
  log_.Info("start, app key " + Redact(appKey));
  [](LocalSecondMediationSdk* self, std::shared_ptr<std::atomic<bool>> alive, StartResult result,
     std::function<void(const StartResult&)> done) -> engine::Task<> {
    co_await engine::Delay(engine::WaitDuration(self->knobs_.loadLatencySeconds), engine::TimeKind::Realtime);
    if (!*alive) co_return;
    self->initialized_ = result.success;
    if (result.success) {
      for (const auto& p : self->settings_.placementIds) {
        self->interstitial_->Load(p);
        self->rewarded_->Load(p);
      }
    }
    if (done) done(result);
  }(this, alive_, result, std::move(onComplete))
                                                          .Forget();
}

void LocalSecondMediationSdk::SetUserConsent(bool consent) {
  settings_.consent.userConsent = consent;
  log_.Info(std::string("user consent ") + (consent ? "true" : "false"));
}

void FakeSecondMediationSdk::Start(const std::string& key, const SecondMediationSettings& s,
                                   std::function<void(const StartResult&)> onComplete) {
  appKey = key;
  settings = s;
  if (!startAnswer) return;
  initialized = startAnswer->success;
  if (onComplete) onComplete(*startAnswer);
}

}  // namespace sdk::ads
