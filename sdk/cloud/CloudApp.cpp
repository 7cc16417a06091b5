/*
 * Provides app ids and a dependency check in two forms. LocalCloudApp reads its ids and starting
 * status from settings and answers the check after a simulated latency, with optional simulated
 * failure. FakeCloudApp records the check and log level calls and plays a scripted answer. In
 * both, a mutex guards the values that setters can change later.
 */
#include "sdk/cloud/CloudApp.h"

#include <array>

#include "engine/Exception.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::cloud {

namespace {
// In the order of DependencyStatus, because the functions below use the enum value as the index
// and back.
constexpr std::array<std::string_view, 4> kNames = {"Available", "UnavailableMissing", "UnavailableUpdating",
                                                    "UnavailableOther"};
}

std::string_view DependencyStatusName(DependencyStatus status) {
  return kNames[static_cast<std::size_t>(status)];
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
  // The match is exact, including case: "UnavailableMissing" gives index 1, "unavailablemissing"
  // gives nullopt.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<DependencyStatus>(i);
  return std::nullopt;
}

LocalCloudApp::LocalCloudApp(std::shared_ptr<const SdkSettings> settings) {
  if (!settings) settings = SdkSettings::Current();
  options_.AppId = settings->GetString("cloud.appId", "");
  options_.ProjectId = settings->GetString("cloud.projectId", "");
  if (options_.AppId.empty()) log_.Warning("cloud.appId is not configured");
  knobs_.SetSettings(LocalKnobs::FromSettings(*settings, "cloud.app"));
  const auto name = settings->GetString("cloud.app.local.dependencyStatus", "");
  // An unset status keeps the default without a warning; only a name that does not parse is
  // logged.
  if (!name.empty()) {
    if (auto status = ParseDependencyStatus(name))
      status_ = *status;
    else
      log_.Warning("cloud.app.local.dependencyStatus \"" + name + "\" is not a status; Available is used");
  }
}

AppOptions LocalCloudApp::DefaultApp() const {
  // Needs no lock, as options_ is written only in the constructor.
  return options_;
}

engine::Task<DependencyStatus> LocalCloudApp::CheckAndFixDependenciesAsync() {
  co_await knobs_.Latency();
  if (knobs_.ShouldFail()) throw engine::InvalidOperation("simulated failure of the dependency check");
  // Locked after the wait, so the mutex is not held across a suspension and a SetDependencyStatus
  // made during the latency decides the answer.
  std::lock_guard lock(mutex_);
  co_return status_;
}

void LocalCloudApp::SetLogLevel(engine::LogLevel level) {
  std::lock_guard lock(mutex_);
  level_ = level;
}

void LocalCloudApp::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

engine::LogLevel LocalCloudApp::LogLevel() const {
  std::lock_guard lock(mutex_);
  return level_;
}

AppOptions FakeCloudApp::DefaultApp() const {
  std::lock_guard lock(mutex_);
  return options_;
}

engine::Task<DependencyStatus> FakeCloudApp::CheckAndFixDependenciesAsync() {
  // Recorded at the call itself, whether or not the returned task is awaited.
  recorder.Record("CheckAndFixDependenciesAsync");
  std::lock_guard lock(mutex_);
  return Play(check_);
}

void FakeCloudApp::SetLogLevel(engine::LogLevel level) {
  recorder.Record("SetLogLevel", {{"level", static_cast<int>(level)}});
}

void FakeCloudApp::SetOptions(AppOptions options) {
  std::lock_guard lock(mutex_);
  options_ = std::move(options);
}

void FakeCloudApp::ScriptCheck(Scripted<DependencyStatus> answer) {
  std::lock_guard lock(mutex_);
  // Affects later checks only; a task already returned came from the earlier script.
  check_ = std::move(answer);
}

}  // namespace sdk::cloud
