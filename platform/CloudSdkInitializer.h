#pragma once

#include <memory>

#include "config/ICloudSdkInitializer.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "sdk/cloud/CloudApp.h"

// Runs the cloud app's dependency check once per run and shares its outcome. A check that fails with an
// error counts as no check: its caller gets the error, callers waiting for it get false, and the next
// call checks again. A caller waits at most 30 s of real time for an answer, then gets false with an error
// line; the check runs on, and its late answer settles the calls after it.
class CloudSdkInitializer : public ICloudSdkInitializer {
 public:
  static constexpr double TimeLimitSeconds = 30.0;

  using Inject = engine::di::Deps<sdk::cloud::ICloudApp>;
  using Interfaces = engine::di::Implements<ICloudSdkInitializer>;

  explicit CloudSdkInitializer(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp);

  engine::Task<bool> EnsureDependenciesAsync() override;

 private:
  struct State {
    bool _dependenciesChecked = false;
    bool _dependenciesAvailable = false;
    bool _dependenciesCheckInProgress = false;
  };

  static engine::Task<bool> WaitForRunningCheck(std::shared_ptr<State> state);
  static engine::Task<> Check(std::shared_ptr<State> state, std::shared_ptr<sdk::cloud::ICloudApp> cloudApp);
  static engine::Task<bool> RunCheck(std::shared_ptr<State> state,
                                     std::shared_ptr<sdk::cloud::ICloudApp> cloudApp);

  std::shared_ptr<sdk::cloud::ICloudApp> _cloudApp;
  // Shared with running checks, which may outlive this object at teardown.
  std::shared_ptr<State> _state = std::make_shared<State>();
};
