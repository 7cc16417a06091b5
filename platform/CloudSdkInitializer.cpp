#include "platform/CloudSdkInitializer.h"

#include <string>

#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "sdk/cloud/CloudApp.h"

namespace {

// Built outside the co_await expression: GCC 12 mishandles capturing lambdas created inside one.
engine::Wait CheckSettled(std::shared_ptr<const void> keepAlive, const bool* checked,
                          const bool* inProgress) {
  return engine::WaitUntil([keepAlive, checked, inProgress] { return *checked || !*inProgress; });
}

}  // namespace

CloudSdkInitializer::CloudSdkInitializer(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp)
    : _cloudApp(std::move(cloudApp)) {}

engine::Task<bool> CloudSdkInitializer::EnsureDependenciesAsync() {
  if (_state->_dependenciesChecked) return engine::Task<bool>::FromResult(_state->_dependenciesAvailable);
  if (_state->_dependenciesCheckInProgress) return WaitForRunningCheck(_state);
  return RunCheck(_state, _cloudApp);
}

engine::Task<bool> CloudSdkInitializer::WaitForRunningCheck(std::shared_ptr<State> state) {
  co_await CheckSettled(state, &state->_dependenciesChecked, &state->_dependenciesCheckInProgress);
  co_return state->_dependenciesAvailable;
}

// A named type: the check's coroutine frame holds it.
namespace cloud_sdk_initializer_detail {
// Clears the flag however the scope ends.
struct ClearOnExit {
  bool& flag;
  ~ClearOnExit() { flag = false; }
};
}  // namespace cloud_sdk_initializer_detail

engine::Task<bool> CloudSdkInitializer::RunCheck(std::shared_ptr<State> state,
                                                 std::shared_ptr<sdk::cloud::ICloudApp> cloudApp) {
  state->_dependenciesCheckInProgress = true;
  cloud_sdk_initializer_detail::ClearOnExit clear{state->_dependenciesCheckInProgress};
  if (!cloudApp) throw engine::InvalidOperation("[CloudSdkInitializer] No cloud app is bound.");
  const sdk::cloud::DependencyStatus status = co_await cloudApp->CheckAndFixDependenciesAsync();
  state->_dependenciesChecked = true;
  state->_dependenciesAvailable = status == sdk::cloud::DependencyStatus::Available;
  if (!state->_dependenciesAvailable)
    engine::Log::Error("[CloudSdkInitializer] Could not resolve all cloud SDK dependencies: " +
                       std::string(sdk::cloud::DependencyStatusName(status)));
  co_return state->_dependenciesAvailable;
}
