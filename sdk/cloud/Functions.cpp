/*
 * Answers named backend calls from in-process handlers, from an HTTP server, or from scripted test
 * answers. The local service picks HTTP when it has both a base URL and a client; otherwise it
 * waits out the simulated latency, checks the caller's token, looks up the handler and runs it.
 * Both routes turn a JSON null result into "no data" and report failures as FunctionsException.
 * The built-in reward handlers share one inbox file, read anew on each call.
 */
#include "sdk/cloud/Functions.h"

#include <algorithm>
#include <set>

#include "engine/json/DepthLimit.h"
#include "sdk/cloud/Identity.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Http.h"

namespace sdk::cloud {

namespace {

FunctionsException Unauthenticated() {
  return FunctionsException(FunctionsErrorCode::Unauthenticated,
                            "The request does not have valid authentication credentials.");
}

// A text member of a server's answer; any other kind counts as absent.
std::string TextOr(const nlohmann::json& object, const char* key, std::string_view fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

// Lets a null answer and a missing one look the same to the caller.
std::optional<nlohmann::json> DataOrNone(nlohmann::json value) {
  if (value.is_null()) return std::nullopt;
  return value;
}

// Reward ids in a JSON value: an array of texts, or one under "ids", "rewardIds" or "issuedRewards".
std::vector<std::string> IdsIn(const nlohmann::json& value) {
  const nlohmann::json* list = &value;
  if (value.is_object()) {
    list = nullptr;
    // The first key present wins, even when its value is no array: {"ids": 5, "rewardIds": ["a"]}
    // gives an empty list. An object with none of the keys leaves the pointer null and also gives
    // an empty list.
    for (const char* key : {"ids", "rewardIds", "issuedRewards"})
      if (value.contains(key)) {
        list = &value[key];
        break;
      }
  }
  std::vector<std::string> out;
  if (list && list->is_array())
    for (const auto& id : *list)
      if (id.is_string()) out.push_back(id.get<std::string>());
  return out;
}

const LocalStore& Inbox() {
  // Built on first use and then shared, so the path shown to testers and the file the handlers use
  // are the same.
  static const LocalStore inbox("functions_inbox");
  return inbox;
}

}  // namespace

std::string LocalFunctions::InboxPath() {
  return Inbox().Path();
}

LocalFunctions::LocalFunctions(std::shared_ptr<IAuth> auth, std::shared_ptr<const SdkSettings> settings,
                               std::shared_ptr<http::IHttpClient> http)
    : auth_(std::move(auth)), http_(std::move(http)) {
  if (!settings) settings = SdkSettings::Current();
  // Trailing slashes are trimmed below because CallHttp puts its own "/" before the function name;
  // a value of only slashes ends up empty and so selects the in-process handlers.
  baseUrl_ = settings->GetString("cloud.functionsBaseUrl", "");
  while (baseUrl_.ends_with('/')) baseUrl_.pop_back();
  knobs_.SetSettings(LocalKnobs::FromSettings(*settings, "cloud.functions"));
  AddBuiltIns();
}

void LocalFunctions::AddBuiltIns() {
  // Only reads the inbox: the same ids are reported on each check until a claim removes them.
  handlers_["check"] = [](const nlohmann::json&, const std::string&) {
    return nlohmann::json{
        {"ok", true}, {"hasPendingUpdate", false}, {"issuedRewards", IdsIn(Inbox().LoadOrEmpty())}};
  };
  handlers_["claim"] = [](const nlohmann::json& data, const std::string&) {
    const auto claimed = IdsIn(data);
    const std::set<std::string> wanted(claimed.begin(), claimed.end());
    auto inbox = IdsIn(Inbox().LoadOrEmpty());
    const auto before = inbox.size();
    // Removes each matching entry, so the count is of entries removed, not of ids asked for. With
    // inbox [a, b, a] and a claim of [a, c], the inbox becomes [b] and claimedCount is 2.
    std::erase_if(inbox, [&](const std::string& id) { return wanted.contains(id); });
    const auto count = static_cast<std::int64_t>(before - inbox.size());
    // A claim that matched nothing leaves the file untouched. A save writes the object form, even
    // if the ids were put there as a bare array.
    if (count > 0) Inbox().Save(nlohmann::json{{"issuedRewards", inbox}});
    return nlohmann::json{{"ok", true}, {"claimedCount", count}};
  };
  handlers_["saveUpdated"] = [](const nlohmann::json&, const std::string&) {
    return nlohmann::json{{"ok", true}};
  };
}

void LocalFunctions::SetHandler(std::string name, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[std::move(name)] = std::move(handler);
}

engine::Task<HttpsCallableResult> LocalFunctions::CallAsync(std::string name,
                                                            std::optional<nlohmann::json> data) {
  const auto token = auth_ ? auth_->CachedIdToken() : std::nullopt;
  // The HTTP route skips the simulated latency and failures as well as the local token check; a
  // missing token becomes an empty text, for which CallHttp sends no Authorization header.
  if (UsesHttp()) co_return co_await CallHttp(std::move(name), std::move(data), token.value_or(""));
  co_await knobs_.Latency();
  if (knobs_.ShouldFail()) throw FunctionsException(FunctionsErrorCode::Unavailable, "simulated failure");
  // The token was read before the wait but is verified after it, so a sign-out or expiry in
  // between makes the call fail.
  const auto uid = token ? auth_->VerifyIdToken(*token) : std::nullopt;
  if (!uid) throw Unauthenticated();
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    const auto it = handlers_.find(name);
    if (it == handlers_.end()) throw FunctionsException(FunctionsErrorCode::NotFound, "NOT_FOUND: " + name);
    // Copied under the lock and run outside it: a handler can then call SetHandler without
    // deadlock, and replacing it does not destroy the one that is running.
    handler = it->second;
  }
  log_.Debug("call " + name);
  co_return HttpsCallableResult{DataOrNone(handler(data.value_or(nullptr), *uid))};
}

engine::Task<HttpsCallableResult> LocalFunctions::CallHttp(std::string name,
                                                           std::optional<nlohmann::json> data,
                                                           std::string token) {
  // The "data" key is sent even for a call without data, as {"data": null}.
  const nlohmann::json body = {{"data", data.value_or(nullptr)}};
  auto request = http::Request::Post(baseUrl_ + "/" + name, body.dump(), "application/json");
  if (!token.empty()) request.Header("Authorization", "Bearer " + token);
  const auto response = co_await http_->Send(std::move(request));
  if (response.kind == http::ResultKind::ConnectionError)
    throw FunctionsException(FunctionsErrorCode::Unavailable, response.error);
  const auto answer = engine::json::detail::ParseWithinDepthOrDiscarded<nlohmann::json>(response.body);
  // The body's error object is looked at before the HTTP status, so the server's own code wins: a
  // 404 whose error status is "ABORTED" throws Aborted, not NotFound. A body that is not an object
  // falls through to the status check.
  if (answer.is_object() && answer.contains("error") && answer["error"].is_object()) {
    const auto& error = answer["error"];
    std::optional<nlohmann::json> details;
    // A null "details" is kept as a JSON null, which differs from the empty optional of an absent
    // key.
    if (error.contains("details")) details = error["details"];
    throw FunctionsException(ParseFunctionsStatus(TextOr(error, "status", "UNKNOWN")),
                             TextOr(error, "message", ""), std::move(details));
  }
  if (!response.IsSuccess()) {
    // Reached only when the body gave no error object. Statuses outside these three, such as 500,
    // become Internal.
    const auto code = response.status == 401   ? FunctionsErrorCode::Unauthenticated
                      : response.status == 403 ? FunctionsErrorCode::PermissionDenied
                      : response.status == 404 ? FunctionsErrorCode::NotFound
                                               : FunctionsErrorCode::Internal;
    throw FunctionsException(code, response.error);
  }
  // Only a missing "result" key is an error; {"result": null} is a success without data.
  if (!answer.is_object() || !answer.contains("result"))
    throw FunctionsException(FunctionsErrorCode::Internal, "Response is missing data field.");
  co_return HttpsCallableResult{DataOrNone(answer["result"])};
}

// --- FakeFunctions ---

engine::Task<HttpsCallableResult> FakeFunctions::CallAsync(std::string name,
                                                           std::optional<nlohmann::json> data) {
  // Recorded before an answer is chosen, so calls scripted to fail are counted too.
  recorder.Record(name, {{"data", data.value_or(nullptr)}});
  Scripted<HttpsCallableResult> answer = Scripted<HttpsCallableResult>::Now({nlohmann::json{{"ok", true}}});
  {
    std::lock_guard lock(mutex_);
    if (auto it = scripts_.find(name); it != scripts_.end() && !it->second.empty()) {
      answer = it->second.front();
      // The last answer is never popped: with A and B scripted, three calls get A, B, B.
      if (it->second.size() > 1) it->second.pop_front();
    }
  }
  return Play(std::move(answer));
}

void FakeFunctions::Script(std::string name, Scripted<HttpsCallableResult> answer) {
  std::lock_guard lock(mutex_);
  scripts_[std::move(name)].push_back(std::move(answer));
}

std::vector<nlohmann::json> FakeFunctions::DataOf(std::string_view name) const {
  std::vector<nlohmann::json> out;
  for (const auto& call : recorder.Calls(name)) out.push_back(call.args["data"]);
  return out;
}

}  // namespace sdk::cloud
