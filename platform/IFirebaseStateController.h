#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

class ICloudSdkInitializer;

// Whether the cloud SDK can be used on this device, as the analytics start and the sign-in ask it.
class IFirebaseStateController {
 public:
  virtual ~IFirebaseStateController() = default;
  virtual engine::Task<bool> EnsureDependenciesAsync() = 0;
};

// Least form until FirebaseStateController exists. Answers the cloud SDK initializer's one remembered check.
class CloudSdkFirebaseState final : public IFirebaseStateController {
 public:
  using Inject = engine::di::Deps<ICloudSdkInitializer>;
  using Interfaces = engine::di::Implements<IFirebaseStateController>;
  explicit CloudSdkFirebaseState(std::shared_ptr<ICloudSdkInitializer> initializer);
  engine::Task<bool> EnsureDependenciesAsync() override;

 private:
  std::shared_ptr<ICloudSdkInitializer> _initializer;
};
