#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/task/TaskFwd.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
}

namespace sdk::cloud {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };

// "Available", "UnavailableMissing"...: callers log the member name.
std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

struct AppOptions {
  std::string AppId;
  std::string ProjectId;
};

// The cloud platform's app: its ids and the check that its libraries are usable.
class ICloudApp {
 public:
  virtual ~ICloudApp() = default;
  virtual AppOptions DefaultApp() const = 0;
  // May fault; a later call checks again.
  virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual void SetLogLevel(engine::LogLevel level) = 0;
};

// Ids from "cloud.appId" and "cloud.projectId"; the check answers after one latency with
// "cloud.app.local.dependencyStatus" (default Available), or as SetDependencyStatus says.
class LocalCloudApp final : public ICloudApp {
 public:
  explicit LocalCloudApp(std::shared_ptr<const SdkSettings> settings = nullptr);

  AppOptions DefaultApp() const override;
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetLogLevel(engine::LogLevel level) override;

  void SetDependencyStatus(DependencyStatus status);
  engine::LogLevel LogLevel() const;
  LocalKnobs& Knobs() { return knobs_; }

 private:
  AppOptions options_;
  LocalKnobs knobs_;
  SdkLog log_{"CloudApp"};
  mutable std::mutex mutex_;
  DependencyStatus status_ = DependencyStatus::Available;
  engine::LogLevel level_ = engine::LogLevel::Warning;
};

class FakeCloudApp final : public ICloudApp {
 public:
  AppOptions DefaultApp() const override;
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetLogLevel(engine::LogLevel level) override;

  void SetOptions(AppOptions options);
  // Every check answers this until changed (Available at once by default).
  void ScriptCheck(Scripted<DependencyStatus> answer);

  FakeRecorder recorder;

 private:
  mutable std::mutex mutex_;
  AppOptions options_{"fake-app-id", "fake-project"};
  Scripted<DependencyStatus> check_ = Scripted<DependencyStatus>::Now(DependencyStatus::Available);
};

}  // namespace sdk::cloud
