#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/task/TaskFwd.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkError.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
namespace http {
class IHttpClient;
}
}  // namespace sdk

namespace sdk::cloud {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// A fetch that could not reach its source ("offline", or the HTTP error text).
class RemoteConfigException : public SdkError {
 public:
  explicit RemoteConfigException(const std::string& message) : SdkError("RemoteConfig", 0, message) {}
  std::string TypeName() const override { return "RemoteConfigException"; }
};

// Named text values fetched from a source and activated in one step. Main thread; every task completes
// there, Completed, Faulted or Cancelled.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual engine::Task<> SetDefaultsAsync(RemoteValues defaults) = 0;
  // Asks the source unless the last fetch is younger than `cacheExpiration`; zero asks every time.
  virtual engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration) = 0;
  // Makes the last fetched values the active ones; false when there was nothing new to activate.
  virtual engine::Task<bool> ActivateAsync() = 0;
  // The activated value, else the default, else "".
  virtual std::string GetValue(std::string_view key) const = 0;
  // Whether a fetch now can reach a source; false when none is configured or the network is off, where
  // a fetch fails at once as the last one did.
  virtual bool CanReachSource() const { return true; }
};

// Fetches from "cloud.remoteConfig.folder" (a "values.json" of {key: text}, or one file per key named
// after it, ".json"/".txt" dropped) or from "cloud.remoteConfig.url" (GET of the same JSON). A relative
// folder is taken from the app's data folder. Without a source, or offline, a fetch faults at once
// with "offline". Fetched and activated values persist in "<data>/sdk/remote_config.json".
class LocalRemoteConfig final : public IRemoteConfig {
 public:
  // "cloud.remoteConfig.timeoutSeconds": how long a fetch from the URL may take.
  static constexpr double kDefaultFetchTimeoutSeconds = 20;
  // "cloud.remoteConfig.maxBytes": the largest answer a fetch from the URL takes. The values are a few
  // hundred kilobytes; a larger answer ends the fetch as soon as its bytes pass the limit.
  static constexpr std::int64_t kDefaultMaxFetchBytes = 8LL * 1024 * 1024;

  LocalRemoteConfig(std::shared_ptr<const SdkSettings> settings = nullptr,
                    std::shared_ptr<http::IHttpClient> http = nullptr);

  engine::Task<> SetDefaultsAsync(RemoteValues defaults) override;
  engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration) override;
  engine::Task<bool> ActivateAsync() override;
  std::string GetValue(std::string_view key) const override;
  bool CanReachSource() const override;

  LocalKnobs& Knobs() { return knobs_; }
  // Reads a source folder as a fetch would (thread-safe).
  static RemoteValues ReadFolder(const std::string& folder);

 private:
  engine::Task<RemoteValues> FetchFromSource();
  void Persist() const;

  std::shared_ptr<http::IHttpClient> http_;
  std::string folder_;
  std::string url_;
  bool offline_ = false;
  double fetchTimeoutSeconds_ = kDefaultFetchTimeoutSeconds;
  std::int64_t maxFetchBytes_ = kDefaultMaxFetchBytes;
  LocalKnobs knobs_;
  LocalStore store_{"remote_config"};
  SdkLog log_{"RemoteConfig"};

  mutable std::mutex mutex_;
  RemoteValues defaults_;
  RemoteValues active_;
  std::optional<RemoteValues> fetched_;
  bool fetchedActivated_ = false;
  std::int64_t fetchedAtMs_ = 0;
};

// Test double: each step answers as scripted (at once by default), values are set directly.
class FakeRemoteConfig final : public IRemoteConfig {
 public:
  engine::Task<> SetDefaultsAsync(RemoteValues defaults) override;
  engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration) override;
  engine::Task<bool> ActivateAsync() override;
  std::string GetValue(std::string_view key) const override;

  void ScriptSetDefaults(Scripted<> answer);
  void ScriptFetch(Scripted<> answer);
  void ScriptActivate(Scripted<bool> answer);
  // Active values, as if fetched and activated.
  void SetValue(std::string key, std::string value);
  RemoteValues Defaults() const;

  FakeRecorder recorder;

 private:
  mutable std::mutex mutex_;
  Scripted<> setDefaults_ = Scripted<>::Now();
  Scripted<> fetch_ = Scripted<>::Now();
  Scripted<bool> activate_ = Scripted<bool>::Now(true);
  RemoteValues defaults_;
  RemoteValues values_;
};

}  // namespace sdk::cloud
