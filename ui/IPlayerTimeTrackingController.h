#pragma once

#include "engine/DateTime.h"

// The player's play and absence times.
class IPlayerTimeTrackingController {
 public:
  virtual ~IPlayerTimeTrackingController() = default;
  // How long the game was closed before this run; never negative.
  virtual engine::TimeSpan LastTimeGameOff() const = 0;
};
