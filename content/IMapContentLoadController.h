#pragma once

#include <cstdint>

#include "engine/task/TaskFwd.h"

// The district content loader, as the boot and the district change use it.
class IMapContentLoadController {
 public:
  virtual ~IMapContentLoadController() = default;
  // Loads the content groups the start needs; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadStartContent() = 0;
  // Loads the current district's content groups that are still missing; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadMissingContent() = 0;
  // Starts the queued background groups.
  virtual void StartBackgroundLoad() = 0;
  // Whether a district's content is on the device.
  virtual bool IsMapLoaded(std::int32_t mapId) const = 0;
  // Loads a district's content; fails with the content system's error when it cannot be loaded.
  virtual engine::Task<> LoadMap(std::int32_t mapId) = 0;
};
