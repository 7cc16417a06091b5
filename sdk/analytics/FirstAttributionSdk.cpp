/*
 * Simulates the first attribution SDK: calls become journal lines, and Start answers with made-up
 * conversion data. The device id and a "launched" mark live in a LocalStore, which is how a first
 * run is told from a later one. Init stores the receiver weakly and each callback looks it up
 * again at the moment of delivery. Init therefore has to come before the posted callback runs, or
 * the conversion data reaches nobody.
 */
#include "sdk/analytics/FirstAttributionSdk.h"

#include "engine/MainThread.h"
#include "engine/collections/Guid.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/Redact.h"

namespace sdk::analytics {

namespace {

nlohmann::json MapToJson(const std::map<std::string, std::string>& values) {
  auto out = nlohmann::json::object();
  for (const auto& [k, v] : values) out[k] = v;
  return out;
}
}  // namespace

// Reuses the stored id if it is a string; otherwise creates one and saves it at once, so the next
// run finds the same id. Other members of the stored state are kept.
LocalFirstAttributionSdk::LocalFirstAttributionSdk(std::shared_ptr<IAnalyticsJournal> journal)
    : journal_(std::move(journal)) {
  auto state = sdk::LocalStore(kSdkName).LoadOrEmpty();
  if (state.contains("deviceId") && state["deviceId"].is_string()) {
    deviceId_ = state["deviceId"].get<std::string>();
  } else {
    deviceId_ = engine::Guid::NewGuid().ToString("N");
    state["deviceId"] = deviceId_;
    sdk::LocalStore(kSdkName).TrySave(state);
  }
}

void LocalFirstAttributionSdk::SetDebugLog(bool enabled) {
  journal_->Append(kSdkName, "debug_log", {{"enabled", enabled}});
}

// The dev key is redacted in both the journal and the log, while the app id is journaled in full.
// A second call replaces the keys and the receiver.
void LocalFirstAttributionSdk::Init(std::string_view devKey, std::string_view appId,
                                    std::shared_ptr<IAttributionCallbackReceiver> callbackTarget) {
  devKey_ = std::string(devKey);
  appId_ = std::string(appId);
  receiver_ = callbackTarget;
  journal_->Append(kSdkName, "init", {{"devKey", Redact(devKey)}, {"appId", std::string(appId)}});
  log_.Info("init, dev key " + Redact(devKey));
}

void LocalFirstAttributionSdk::SetConsentData(bool isSubjectToGdpr, bool dataUsage, bool adsPersonalization,
                                              bool adStorage) {
  journal_->Append(kSdkName, "consent",
                   {{"isSubjectToGdpr", isSubjectToGdpr},
                    {"dataUsage", dataUsage},
                    {"adsPersonalization", adsPersonalization},
                    {"adStorage", adStorage}});
}

void LocalFirstAttributionSdk::Start() {
  // Journaled before the check, so repeated starts stay visible although only the first one on
  // this object has an effect.
  journal_->Append(kSdkName, "start");
  if (started_) return;
  started_ = true;
  auto state = sdk::LocalStore(kSdkName).LoadOrEmpty();
  const bool firstLaunch = !state.value("launched", false);
  if (firstLaunch) {
    // Writes the id again along with the mark, so the store holds it even if the save in the
    // constructor did not succeed.
    state["deviceId"] = deviceId_;
    state["launched"] = true;
    sdk::LocalStore(kSdkName).TrySave(state);
  }
  const std::string data =
      firstLaunch ? R"({"status":"organic","is_first_launch":true})" : R"({"is_first_launch":false})";
  // The task may run after this object is gone. It holds its own reference to the flag, which the
  // destructor sets to false, and tests that before touching `this`.
  engine::MainThread::Post([this, alive = alive_, data] {
    if (!*alive) return;
    // Looked up now rather than at Start, so a receiver set in between is the one called, and an
    // expired one is skipped.
    if (auto receiver = Receiver()) receiver->OnConversionDataSuccess(data);
  });
}

void LocalFirstAttributionSdk::SetCustomerUserId(std::string_view id) {
  journal_->Append(kSdkName, "customer_user_id", {{"id", std::string(id)}});
}

std::string LocalFirstAttributionSdk::GetDeviceId() const {
  return deviceId_;
}
// The SDK's own id doubles as its attribution id here.
std::string LocalFirstAttributionSdk::GetAttributionId() const {
  return deviceId_;
}

void LocalFirstAttributionSdk::LogEvent(std::string_view name,
                                        const std::map<std::string, std::string>& values) {
  journal_->Append(kSdkName, "event", {{"name", std::string(name)}, {"values", MapToJson(values)}});
}

// The mediation network is written as its number: FirstMediation gives 3 and Custom gives 13.
// `extra` becomes an object, empty when the map is empty.
void LocalFirstAttributionSdk::LogAdRevenue(std::string_view monetizationNetwork,
                                            MediationNetwork mediationNetwork, std::string_view currency,
                                            double revenue, const std::map<std::string, std::string>& extra) {
  journal_->Append(kSdkName, "ad_revenue",
                   {{"monetizationNetwork", std::string(monetizationNetwork)},
                    {"mediationNetwork", static_cast<int>(mediationNetwork)},
                    {"currency", std::string(currency)},
                    {"revenue", revenue},
                    {"extra", MapToJson(extra)}});
}

// The full key stays in the member; callers get the same redacted form as the journal.
std::string LocalFirstAttributionSdk::ReceivedDevKey() const {
  return Redact(devKey_);
}
std::string LocalFirstAttributionSdk::ReceivedAppId() const {
  return appId_;
}

// Like the other Fire methods, calls the receiver directly on the calling thread, with no post to
// the main thread. The locked pointer keeps the receiver alive during the call, and without a
// receiver nothing happens.
void FakeFirstAttributionSdk::FireConversionData(const std::string& json) {
  if (auto r = Receiver()) r->OnConversionDataSuccess(json);
}
void FakeFirstAttributionSdk::FireConversionDataFail(const std::string& error) {
  if (auto r = Receiver()) r->OnConversionDataFail(error);
}
void FakeFirstAttributionSdk::FireAppOpenAttribution(const std::string& json) {
  if (auto r = Receiver()) r->OnAppOpenAttribution(json);
}
void FakeFirstAttributionSdk::FireAppOpenAttributionFailure(const std::string& error) {
  if (auto r = Receiver()) r->OnAppOpenAttributionFailure(error);
}

}  // namespace sdk::analytics
