#pragma once

#include "engine/task/TaskFwd.h"

// Starts one analytics SDK.
class ISDKInitializer {
 public:
  virtual ~ISDKInitializer() = default;
  // True when the SDK runs (already or now); a second call returns at once.
  virtual engine::Task<bool> InitializeSDK(bool isDebug) = 0;
};
