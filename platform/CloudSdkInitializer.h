#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "sdk/cloud/CloudApp.h"

// Says whether the cloud platform SDK can be used on this device.
class ICloudSdkInitializer {
 public:
  virtual ~ICloudSdkInitializer() = default;
  // True when the SDK's dependencies are available. The first call runs the SDK's check, calls made
  // meanwhile wait for it, later calls answer the remembered result at once.
  virtual engine::Task<bool> EnsureDependenciesAsync() = 0;
};

// Runs the cloud app's dependency check once per run and shares its outcome. A check that fails with an
// error counts as no check: its caller gets the error, callers waiting for it get false, and the next
// call checks again.
class CloudSdkInitializer : public ICloudSdkInitializer {
 public:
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
  static engine::Task<bool> RunCheck(std::shared_ptr<State> state,
                                     std::shared_ptr<sdk::cloud::ICloudApp> cloudApp);

  std::shared_ptr<sdk::cloud::ICloudApp> _cloudApp;
  // Shared with running checks, which may outlive this object at teardown.
  std::shared_ptr<State> _state = std::make_shared<State>();
};
