#pragma once

#include "engine/task/TaskFwd.h"

// Says whether the cloud platform SDK can be used on this device.
class ICloudSdkInitializer {
 public:
  virtual ~ICloudSdkInitializer() = default;
  // True when the SDK's dependencies are available. The first call runs the SDK's check, calls made
  // meanwhile wait for it, later calls answer the remembered result at once.
  virtual engine::Task<bool> EnsureDependenciesAsync() = 0;
};
