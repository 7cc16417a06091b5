#pragma once

#include <string_view>

#include "engine/task/TaskFwd.h"

// The platform side of the start: it opens the black box's valve for analytics, signs the player in and
// hands the player data over to the game once it is ready.
class IPlatformController {
 public:
  virtual ~IPlatformController() = default;
  // Returns at once.
  virtual void OpenBlackBoxValveEarly() = 0;
  // The start-up job of the platform services; started once per game scene start, never awaited.
  virtual engine::Task<> Initialization() = 0;
  // Hands the start-up black box's trail to analytics, when analytics is ready and this build may send it.
  virtual void FlushStartupBlackBox(bool analyticsReady) = 0;
  // Marks the player data ready, once per process; later calls change nothing.
  virtual void MarkUserDataReady(std::string_view reason) = 0;
  virtual bool UserDataIsReady() const = 0;
};
