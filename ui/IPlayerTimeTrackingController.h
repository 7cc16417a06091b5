#pragma once

#include "engine/DateTime.h"

// The player's play and absence times.
class IPlayerTimeTrackingController {
 public:
  virtual ~IPlayerTimeTrackingController() = default;
  // How long the game was closed before this run; never negative.
  virtual engine::TimeSpan LastTimeGameOff() const = 0;
  // Once per process: the game is open from now on.
  virtual void MarkGameOpened() = 0;
};
