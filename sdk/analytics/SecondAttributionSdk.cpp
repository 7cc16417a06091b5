/*
 * Implements the second attribution SDK twice: a local version that journals calls and answers
 * callbacks after a delay, and a fake whose callbacks fire on request. Both build their journal
 * lines with the same JSON helpers, so the fields match. The local version loads or creates its
 * device id in the constructor, before any call can ask for it, and keeps it in a LocalStore
 * together with the flag that the attribution was sent. Its delayed callbacks all go through
 * LaterOnWorker, which drops them if the object is destroyed during the wait.
 */
#include "sdk/analytics/SecondAttributionSdk.h"

#include "engine/collections/Guid.h"
#include "engine/task/Tasks.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/Redact.h"

namespace sdk::analytics {

namespace {

nlohmann::json OptionsToJson(const std::vector<GranularOption>& options) {
  // Starts as an array so that no options gives [] rather than null; each option becomes [partner,
  // key, value].
  auto out = nlohmann::json::array();
  for (const auto& o : options) out.push_back({o.partner, o.key, o.value});
  return out;
}

nlohmann::json RevenueToJson(const SecondAttributionAdRevenue& r) {
  return {{"source", r.source},      {"revenue", r.revenue},
          {"currency", r.currency},  {"impressionsCount", r.impressionsCount},
          {"network", r.network},    {"unit", r.unit},
          {"placement", r.placement}};
}

nlohmann::json EventToJson(const SecondAttributionEvent& e) {
  auto params = nlohmann::json::array();
  // Pairs are written as two-element arrays, not as object members, so order and repeated keys
  // survive: a=1, a=2 gives [["a","1"],["a","2"]].
  for (const auto& [k, v] : e.callbackParameters) params.push_back({k, v});
  nlohmann::json out = {{"eventToken", e.eventToken},           {"currency", e.currency},
                        {"callbackParameters", params},         {"callbackId", e.callbackId},
                        {"deduplicationId", e.deduplicationId}, {"productId", e.productId}};
  // An absent revenue is written as null, which keeps it distinct from a revenue of 0.
  out["revenue"] = e.revenue ? nlohmann::json(*e.revenue) : nlohmann::json();
  return out;
}

// Both the token and the social app id are redacted here, so callers can journal the result
// directly. The callback has no JSON form and is left out.
nlohmann::json ConfigToJson(const SecondAttributionConfig& c) {
  using C = SecondAttributionConfig;
  return {{"appToken", Redact(c.appToken)},
          {"environment", c.environment == C::Environment::Sandbox ? "Sandbox" : "Production"},
          {"logLevel", c.logLevel == C::LogLevel::Verbose ? "Verbose" : "Info"},
          {"socialAppId", Redact(c.socialAppId)}};
}

}  // namespace

LocalSecondAttributionSdk::LocalSecondAttributionSdk(std::shared_ptr<IAnalyticsJournal> journal,
                                                     double latencySeconds)
    : journal_(std::move(journal)), latencySeconds_(latencySeconds) {
  auto state = LocalStore(kSdkName).LoadOrEmpty();
  deviceId_ = state.value("deviceId", std::string());
  // An absent id reads as empty, so a new one is made. The other keys in `state` are kept, and if
  // the save fails the id still serves for the life of this object.
  if (deviceId_.empty()) {
    deviceId_ = engine::Guid::NewGuid().ToString("N");
    state["deviceId"] = deviceId_;
    LocalStore(kSdkName).TrySave(state, log_);
  }
}

LocalSecondAttributionSdk::~LocalSecondAttributionSdk() {
  *alive_ = false;
}

void LocalSecondAttributionSdk::LaterOnWorker(std::function<void()> fn) {
  // The lambda captures nothing and takes everything as parameters, because parameters are moved
  // or copied into the coroutine frame. Captures would live in the temporary lambda, which is gone
  // by the time the delay ends.
  [](double seconds, std::shared_ptr<std::atomic<bool>> alive, std::function<void()> fn) -> engine::Task<> {
    co_await engine::Delay(engine::WaitDuration(seconds), engine::TimeKind::Realtime);
    // Checked after the wait, as the object may have been destroyed meanwhile.
    if (!*alive) co_return;
    engine::WorkerPool::Enqueue(engine::detail::WorkerJob(std::move(fn)));
  }(latencySeconds_, alive_, std::move(fn))
                                                                                                .Forget();
}

void LocalSecondAttributionSdk::InitSdk(SecondAttributionConfig config) {
  journal_->Append(kSdkName, "init", ConfigToJson(config));
  log_.Info("init, app token " + Redact(config.appToken));
  auto state = LocalStore(kSdkName).LoadOrEmpty();
  // Without a callback the flag stays unset, so a later InitSdk that has one can still deliver the
  // attribution.
  if (state.value("attributionSent", false) || !config.attributionChanged) return;
  state["deviceId"] = deviceId_;
  // Saved before the wait rather than after the callback, so once the save succeeds another
  // InitSdk during the delay does not schedule a second delivery.
  state["attributionSent"] = true;
  LocalStore(kSdkName).TrySave(state, log_);
  // Captures only the callback, not `this`, since the job may run on a worker after the object is
  // destroyed.
  LaterOnWorker([callback = config.attributionChanged] {
    AttributionRecord organic;
    organic.network = "Organic";
    organic.trackerName = "Organic";
    callback(organic);
  });
}

void LocalSecondAttributionSdk::GetDeviceIdAsync(std::function<void(const std::string&)> callback) {
  if (!callback) return;
  // The id is copied into the job for the same reason: the worker must not read deviceId_ from an
  // object that may be gone.
  LaterOnWorker([callback = std::move(callback), id = deviceId_] { callback(id); });
}

void LocalSecondAttributionSdk::TrackThirdPartySharing(bool enabled,
                                                       const std::vector<GranularOption>& options) {
  journal_->Append(kSdkName, "third_party_sharing",
                   {{"enabled", enabled}, {"options", OptionsToJson(options)}});
}

void LocalSecondAttributionSdk::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  {
    std::lock_guard lock(mutex_);
    globals_[key] = value;
  }
  journal_->Append(kSdkName, "add_global_parameter", {{"key", key}, {"value", value}});
}

void LocalSecondAttributionSdk::RemoveGlobalCallbackParameter(const std::string& key) {
  {
    std::lock_guard lock(mutex_);
    globals_.erase(key);
  }
  // Journaled even when the key was not set, as erase then does nothing.
  journal_->Append(kSdkName, "remove_global_parameter", {{"key", key}});
}

void LocalSecondAttributionSdk::TrackAdRevenue(const SecondAttributionAdRevenue& revenue) {
  journal_->Append(kSdkName, "ad_revenue", RevenueToJson(revenue));
}

void LocalSecondAttributionSdk::TrackEvent(const SecondAttributionEvent& event) {
  // Only the event's own parameters are written; the global ones are not merged in.
  journal_->Append(kSdkName, "event", EventToJson(event));
}

std::map<std::string, std::string> LocalSecondAttributionSdk::GlobalCallbackParameters() const {
  std::lock_guard lock(mutex_);
  return globals_;
}

void FakeSecondAttributionSdk::InitSdk(SecondAttributionConfig c) {
  // The line must be built before the next statement moves `c` away.
  journal.Append(LocalSecondAttributionSdk::kSdkName, "init", ConfigToJson(c));
  config = std::move(c);
}

void FakeSecondAttributionSdk::GetDeviceIdAsync(std::function<void(const std::string&)> callback) {
  std::lock_guard lock(mutex_);
  // Empty callbacks are queued too; FireDeviceId skips them.
  deviceIdCallbacks_.push_back(std::move(callback));
}

void FakeSecondAttributionSdk::TrackThirdPartySharing(bool enabled,
                                                      const std::vector<GranularOption>& options) {
  journal.Append(LocalSecondAttributionSdk::kSdkName, "third_party_sharing",
                 {{"enabled", enabled}, {"options", OptionsToJson(options)}});
}

void FakeSecondAttributionSdk::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  globals[key] = value;
}

void FakeSecondAttributionSdk::RemoveGlobalCallbackParameter(const std::string& key) {
  globals.erase(key);
}

void FakeSecondAttributionSdk::TrackAdRevenue(const SecondAttributionAdRevenue& revenue) {
  journal.Append(LocalSecondAttributionSdk::kSdkName, "ad_revenue", RevenueToJson(revenue));
}

void FakeSecondAttributionSdk::TrackEvent(const SecondAttributionEvent& event) {
  journal.Append(LocalSecondAttributionSdk::kSdkName, "event", EventToJson(event));
}

void FakeSecondAttributionSdk::FireDeviceId(const std::string& id) {
  std::vector<std::function<void(const std::string&)>> callbacks;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets the callbacks run without the lock. One that calls
    // GetDeviceIdAsync again would otherwise deadlock; as it is, its request waits for the next
    // FireDeviceId.
    callbacks.swap(deviceIdCallbacks_);
  }
  for (auto& cb : callbacks)
    if (cb) cb(id);
}

void FakeSecondAttributionSdk::FireAttributionChanged(const AttributionRecord& record) {
  // Does nothing before InitSdk or without a callback. There is no once-only rule here: each call
  // delivers.
  if (config && config->attributionChanged) config->attributionChanged(record);
}

}  // namespace sdk::analytics
