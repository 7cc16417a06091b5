#pragma once

#include <cstdint>

#include "engine/DateTime.h"

// The time origin of energy regeneration: the board loop resets it at game start from the last close
// time and the saved carry, and asks it each tick how many whole periods have passed. Not saved.
// Durations made from seconds are rounded to the nearest millisecond; date differences are exact.
class EnergyRegenClock {
 public:
  // UTC; the minimum date means unset.
  engine::DateTime FromUtc = engine::DateTime::MinValue();

  // FromUtc = fromUtc - max(0, carrySeconds).
  void Reset(engine::DateTime fromUtc, double carrySeconds);
  // max(0, nowUtc - FromUtc) in seconds.
  double ElapsedSeconds(engine::DateTime nowUtc) const;
  // The whole periods passed since FromUtc, at most `missing`. Below that the part of a period already run
  // carries over; at the cap, or with no period, nothing to fill, or a clock behind the origin, the
  // origin restarts at nowUtc.
  std::int32_t Take(engine::DateTime nowUtc, double cooldownSeconds, std::int32_t missing);
  // Moves the origin, unless it is unset.
  void Shift(engine::TimeSpan delta);
};
