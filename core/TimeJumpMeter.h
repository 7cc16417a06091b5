#pragma once

#include <cstdint>

#include "engine/DateTime.h"

// Turns gaps between readings that are too long for one frame (the app was suspended, the clock jumped
// forward) into whole seconds, carrying the fraction to later jumps.
class TimeJumpMeter {
 public:
  // The largest gap that is not a jump.
  static constexpr engine::TimeSpan MaxFrame{engine::TicksPerSecond};

  // Measures from `now` on, with no carried fraction.
  void Start(engine::DateTime now);
  // Whole seconds of the jump since the last tick, or 0; the first tick only starts the meter. Gaps up to
  // MaxFrame, and negative ones after the clock went back, count nothing and carry nothing.
  std::int32_t Tick(engine::DateTime now);
  // Moves the last tick time by `delta`, so that a clock correction of that size is not taken for a jump.
  void Shift(engine::TimeSpan delta);

 private:
  engine::DateTime _lastUtc;
  double _fractionSeconds = 0;
  bool _started = false;
};
