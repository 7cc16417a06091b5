#pragma once

#include "engine/task/TaskFwd.h"

// The district content loader, as the boot uses it.
class IMapContentLoadController {
 public:
  virtual ~IMapContentLoadController() = default;
  // Loads the content groups the start needs; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadStartContent() = 0;
  // Loads the current district's content groups that are still missing; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadMissingContent() = 0;
  // Starts the queued background groups.
  virtual void StartBackgroundLoad() = 0;
};
