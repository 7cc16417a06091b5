#pragma once

#include "engine/task/TaskFwd.h"

// Whether the cloud SDK can be used on this device, as the analytics start and the sign-in ask it.
class ICloudStateController {
 public:
  virtual ~ICloudStateController() = default;
  virtual engine::Task<bool> EnsureDependenciesAsync() = 0;
};
