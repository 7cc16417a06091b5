/*
 * Answers whether the cloud SDK's dependencies are available, running one check at a time and
 * remembering its answer. EnsureDependenciesAsync returns the stored answer, joins a running check
 * through WaitForRunningCheck, or starts one through RunCheck. Check does the work and writes the
 * shared State; the other two only wait on it, each with its own deadline.
 */
#include "platform/CloudSdkInitializer.h"

#include <fmt/format.h>

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "sdk/cloud/CloudApp.h"

namespace {

// Built outside the co_await expression: GCC 12 mishandles capturing lambdas created inside one.
engine::Wait CloudCheckSettled(std::shared_ptr<const void> keepAlive, const bool* checked, const bool* inProgress,
                          double deadline) {
  // The two raw pointers point into the shared State; keepAlive owns it for as long as the
  // predicate exists.
  return engine::WaitUntil([keepAlive, checked, inProgress, deadline] {
    // Ends on an answer, on a check that stopped without one, or at the deadline.
    return *checked || !*inProgress || engine::Time::realtimeSinceStartupAsDouble() >= deadline;
  });
}

engine::Wait CloudCheckTaskSettled(const engine::Task<>* task, double deadline) {
  return engine::WaitUntil(
      [task, deadline] { return task->IsCompleted() || engine::Time::realtimeSinceStartupAsDouble() >= deadline; });
}

void LogCloudCheckTimedOut() {
  engine::Log::Error(fmt::format("[CloudSdkInitializer] The cloud SDK's dependency check did not answer within {} s",
                                 CloudSdkInitializer::TimeLimitSeconds));
}

}  // namespace

CloudSdkInitializer::CloudSdkInitializer(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp)
    : _cloudApp(std::move(cloudApp)) {}

engine::Task<bool> CloudSdkInitializer::EnsureDependenciesAsync() {
  // A stored false is returned as well as a stored true, so an unavailable result is not checked
  // again.
  if (_state->_dependenciesChecked) return engine::Task<bool>::FromResult(_state->_dependenciesAvailable);
  if (_state->_dependenciesCheckInProgress) return WaitForRunningCheck(_state);
  return RunCheck(_state, _cloudApp);
}

engine::Task<bool> CloudSdkInitializer::WaitForRunningCheck(std::shared_ptr<State> state) {
  // Counted from this caller's own start: one that joins 20 s into a check may wait until its 50th
  // second.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + TimeLimitSeconds;
  co_await CloudCheckSettled(state, &state->_dependenciesChecked, &state->_dependenciesCheckInProgress, deadline);
  if (!state->_dependenciesChecked && state->_dependenciesCheckInProgress) {
    LogCloudCheckTimedOut();
    co_return false;
  }
  // A check that ended with an error never set the answer, so this reads the initial false.
  co_return state->_dependenciesAvailable;
}

// A named type: the check's coroutine frame holds it.
namespace cloud_sdk_initializer_detail {
// Clears the flag however the scope ends.
struct ClearOnExit {
  // Refers into the State, which the coroutine's state parameter keeps alive until after this
  // object is destroyed.
  bool& flag;
  ~ClearOnExit() { flag = false; }
};
}  // namespace cloud_sdk_initializer_detail

engine::Task<> CloudSdkInitializer::Check(std::shared_ptr<State> state, std::shared_ptr<sdk::cloud::ICloudApp> cloudApp) {
  // Set before the await, so calls made while the check runs join it instead of starting a second
  // one.
  state->_dependenciesCheckInProgress = true;
  cloud_sdk_initializer_detail::ClearOnExit clear{state->_dependenciesCheckInProgress};
  if (!cloudApp) throw engine::InvalidOperation("[CloudSdkInitializer] No cloud app is bound.");
  cloudApp->SetLogLevel(engine::LogLevel::Info);
  const sdk::cloud::DependencyStatus status = co_await cloudApp->CheckAndFixDependenciesAsync();
  // Reached only if the await did not throw. No await lies between the two writes, so a waiter
  // resumed later finds the answer beside the mark.
  state->_dependenciesChecked = true;
  state->_dependenciesAvailable = status == sdk::cloud::DependencyStatus::Available;
  if (!state->_dependenciesAvailable)
    engine::Log::Error("[CloudSdkInitializer] Could not resolve all cloud SDK dependencies: " +
                       std::string(sdk::cloud::DependencyStatusName(status)));
}

engine::Task<bool> CloudSdkInitializer::RunCheck(std::shared_ptr<State> state,
                                                 std::shared_ptr<sdk::cloud::ICloudApp> cloudApp) {
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + TimeLimitSeconds;
  engine::Task<> checking = Check(state, std::move(cloudApp));
  if (!checking.IsCompleted()) co_await CloudCheckTaskSettled(&checking, deadline);
  if (!checking.IsCompleted()) {
    // The check runs on: its late answer settles the calls after it.
    checking.Forget();
    LogCloudCheckTimedOut();
    // This false is not stored; _dependenciesChecked stays unset until the check itself answers.
    co_return false;
  }
  // Already completed here; awaiting it passes an error from Check on to this caller.
  co_await checking;
  co_return state->_dependenciesAvailable;
}
