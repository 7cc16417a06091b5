#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The player's play and absence times.
class IPlayerTimeTrackingController {
 public:
  virtual ~IPlayerTimeTrackingController() = default;
  // Raised after each play-time save.
  virtual engine::Event<>& OnLastTimeCloseUpdated() = 0;
  // How long the game was closed before this run; never negative, zero until the game is marked opened.
  virtual engine::TimeSpan LastTimeGameOff() const = 0;
  virtual bool IsGameOpenedMarked() const = 0;
  // Once per run: measures the offline time and starts this run's session.
  virtual void MarkGameOpened() = 0;
  // Saves the play time at once (pause, quit).
  virtual void MarkGameClosed() = 0;
  // A focus loss saves at once; a focus gain leaves the time without focus uncounted.
  virtual void MarkGameChangedFocus(bool isFocused) = 0;
  // The play time of the sessions within the last `days` days, clipped at the cutoff.
  virtual engine::TimeSpan GetPlaytimeForLastDays(std::int32_t days) const = 0;
};
