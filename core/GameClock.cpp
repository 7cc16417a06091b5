/*
 * Implements the game's clocks: device UTC time, a stopwatch running from construction, and an
 * anchor moved on by monotonic time.
 */
#include "core/GameClock.h"

#include <utility>

engine::DateTime SystemGameClock::UtcNow() const {
  return engine::Clock::UtcNow();
}

StopwatchMonotonicClock::StopwatchMonotonicClock() : _stopwatch(engine::Stopwatch::StartNew()) {}

engine::TimeSpan StopwatchMonotonicClock::Elapsed() const {
  return _stopwatch.Elapsed();
}

AnchoredGameClock::AnchoredGameClock(std::shared_ptr<IMonotonicClock> monotonic, engine::DateTime anchorUtc,
                                     engine::TimeSpan anchorMonotonic)
    : _monotonic(std::move(monotonic)),
      _anchorUtc(anchorUtc.WithKind(engine::DateTimeKind::Utc)),
      _anchorMonotonic(anchorMonotonic) {
  // Tests the member because the parameter has already been moved from.
  if (!_monotonic) throw engine::ArgumentNull("monotonic");
}

engine::DateTime AnchoredGameClock::UtcNow() const {
  // Anchored at 12:00 with 5 s elapsed, a reading at 65 s gives 12:01.
  return _anchorUtc + (_monotonic->Elapsed() - _anchorMonotonic);
}
