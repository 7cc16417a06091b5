#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonLibrary.h"
#include "engine/task/Task.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
namespace http {
class IHttpClient;
}
}  // namespace sdk

namespace sdk::cloud {

class IAuth;

// What a call answers; the kind of the data is kept (text, map, number...), none when it gave nothing.
struct HttpsCallableResult {
  std::optional<nlohmann::json> Data;
};

// Callable backend functions, JSON in and out. Main thread. Errors are FunctionsException.
class IFunctions {
 public:
  virtual ~IFunctions() = default;
  virtual engine::Task<HttpsCallableResult> CallAsync(std::string name,
                                                      std::optional<nlohmann::json> data) = 0;
};

class HttpsCallableReference {
 public:
  HttpsCallableReference(std::shared_ptr<IFunctions> service, std::string name)
      : service_(std::move(service)), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  engine::Task<HttpsCallableResult> CallAsync(std::optional<nlohmann::json> data = std::nullopt) const {
    return service_->CallAsync(name_, std::move(data));
  }

 private:
  std::shared_ptr<IFunctions> service_;
  std::string name_;
};

// The functions of one region.
class Functions {
 public:
  Functions(std::shared_ptr<IFunctions> service, std::string region)
      : service_(std::move(service)), region_(std::move(region)) {}
  const std::string& Region() const { return region_; }
  HttpsCallableReference GetHttpsCallable(std::string name) const { return {service_, std::move(name)}; }

 private:
  std::shared_ptr<IFunctions> service_;
  std::string region_;
};

// In-process handlers ("check", "claim", "saveUpdated" built in), or POST "<cloud.functionsBaseUrl>/<name>"
// with {"data": …} when that setting is given. Every call needs the identity's current, unexpired token,
// else it fails with Unauthenticated.
class LocalFunctions final : public IFunctions {
 public:
  // Gets the call's data (null when none) and the caller's uid; answers the result (null for none) or
  // throws FunctionsException.
  using Handler = std::function<nlohmann::json(const nlohmann::json& data, const std::string& uid)>;

  LocalFunctions(std::shared_ptr<IAuth> auth, std::shared_ptr<const SdkSettings> settings = nullptr,
                 std::shared_ptr<http::IHttpClient> http = nullptr);

  engine::Task<HttpsCallableResult> CallAsync(std::string name, std::optional<nlohmann::json> data) override;

  // Adds or replaces an in-process function.
  void SetHandler(std::string name, Handler handler);
  LocalKnobs& Knobs() { return knobs_; }
  bool UsesHttp() const { return !baseUrl_.empty() && http_ != nullptr; }

  // "<data>/sdk/functions_inbox.json": {"issuedRewards": [ids]}, where testers put gifts for "check".
  static std::string InboxPath();

 private:
  engine::Task<HttpsCallableResult> CallHttp(std::string name, std::optional<nlohmann::json> data,
                                             std::string token);
  void AddBuiltIns();

  std::shared_ptr<IAuth> auth_;
  std::shared_ptr<http::IHttpClient> http_;
  std::string baseUrl_;
  LocalKnobs knobs_;
  SdkLog log_{"Functions"};
  std::mutex mutex_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

// Scripted answers per function name, in call order; records each call's data.
class FakeFunctions final : public IFunctions {
 public:
  engine::Task<HttpsCallableResult> CallAsync(std::string name, std::optional<nlohmann::json> data) override;

  // Queued for `name`; the last one keeps answering once the others are used up. Unscripted names answer
  // {"ok": true} at once.
  void Script(std::string name, Scripted<HttpsCallableResult> answer);
  // The data of each call of `name` (null for none).
  std::vector<nlohmann::json> DataOf(std::string_view name) const;

  FakeRecorder recorder;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Scripted<HttpsCallableResult>>, std::less<>> scripts_;
};

}  // namespace sdk::cloud
