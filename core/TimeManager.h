#pragma once

#include <memory>

#include "core/GameClock.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

// The game's one source of "now": an installed clock (the device's at start, an anchored one once the
// server time is known) plus a developer offset. Static; main thread only.
class TimeManager {
 public:
  // The installed clock's time plus DebugOffset.
  static engine::DateTime UtcNow();
  // UtcNow in the device's time zone.
  static engine::DateTime Now();
  // The installed clock's time, without DebugOffset.
  static engine::DateTime ClockUtcNow();

  static engine::TimeSpan DebugOffset();
  // A different value raises OnDateTimeOffsetChanged; the offset is never part of a correction.
  static void SetDebugOffset(engine::TimeSpan offset);

  // Installs `clock` (null stands for a new system clock) and raises OnServerTimeCorrected with the change
  // of the reading when there is one. Installing the installed clock, or a system clock over a system
  // clock, does nothing. A handler's exception reaches the caller after every handler ran; the clock
  // stays installed.
  static void SetClock(std::shared_ptr<IGameClock> clock, bool wasVerified);
  // Installs a new system clock without announcing it.
  static void ResetClock();

  // The correction delta (new reading minus old) and whether the server verified the new time. Raised
  // with every handler called; the first exception is rethrown to the SetClock caller.
  static engine::Event<engine::TimeSpan, bool> OnServerTimeCorrected;
  static engine::Event<> OnDateTimeOffsetChanged;

  // Back to the start state: system clock, zero offset, no handlers.
  static void ResetForTests();
};
