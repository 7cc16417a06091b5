/*
 * Answers the dependency check by passing the call straight to the initializer, which must not be
 * null.
 */
#include "config/ICloudSdkInitializer.h"
#include "engine/task/Task.h"
#include "platform/IFirebaseStateController.h"

CloudSdkFirebaseState::CloudSdkFirebaseState(std::shared_ptr<ICloudSdkInitializer> initializer)
    : _initializer(std::move(initializer)) {}

engine::Task<bool> CloudSdkFirebaseState::EnsureDependenciesAsync() { return _initializer->EnsureDependenciesAsync(); }
