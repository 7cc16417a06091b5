#pragma once

#include "engine/task/TaskFwd.h"

// The fast first launch's cloud-save question: background sign-in and cloud check, then the question.
class IFirstLaunchCloudFlowController {
 public:
  virtual ~IFirstLaunchCloudFlowController() = default;
  // Launches the background sign-in and cloud-save check once; returns at once.
  virtual void StartConnections() = 0;
  // True when a cloud save was applied.
  virtual engine::Task<bool> ResolveAsync() = 0;
};
