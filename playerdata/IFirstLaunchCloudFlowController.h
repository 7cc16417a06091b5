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

// Least form until FirstLaunchCloudFlowController exists. Nothing is launched and no cloud save is ever
// applied, so the first launch never waits on the cloud.
class LocalFirstLaunchCloudFlow final : public IFirstLaunchCloudFlowController {
 public:
  void StartConnections() override {}
  engine::Task<bool> ResolveAsync() override;
};
