#pragma once

#include "engine/DateTime.h"
#include "engine/Event.h"

// The player's play and absence times.
class IPlayerTimeTrackingController {
 public:
  virtual ~IPlayerTimeTrackingController() = default;
  // How long the game was closed before this run; never negative.
  virtual engine::TimeSpan LastTimeGameOff() const = 0;
  // Once per process: the game is open from now on.
  virtual void MarkGameOpened() = 0;
  // Raised after the close time (the LastTimeClose statistic) was saved.
  virtual engine::Event<>& OnLastTimeCloseUpdated() = 0;
};
