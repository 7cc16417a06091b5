#pragma once

#include <concepts>
#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Time.h"

namespace engine {

// The length of a wait: whole numbers are milliseconds, fractions are seconds, or a time span. Fractions
// round to the nearest tick, so 0.1f is exactly 100 ms.
class WaitDuration {
 public:
  template <std::integral I>
  constexpr WaitDuration(I milliseconds)
      : ticks_(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond) {}
  template <std::floating_point F>
  WaitDuration(F seconds) : ticks_(SecondsToTicks(static_cast<double>(seconds))) {}
  constexpr WaitDuration(TimeSpan span) : ticks_(span.Ticks()) {}

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr TimeSpan Span() const { return TimeSpan(ticks_); }

 private:
  // Not TimeSpan::FromSeconds: that keeps whole milliseconds, and a wait of 1/60 s must stay one step.
  static std::int64_t SecondsToTicks(double seconds);
  std::int64_t ticks_;
};

namespace detail {

// When a timed wait is due. Scaled and unscaled time count the frames after the one that created the
// deadline; real time counts the live monotonic clock from creation. A length of zero or less is due in
// the next frame.
class Deadline {
 public:
  Deadline() = default;
  Deadline(std::int64_t ticks, TimeKind kind);
  bool Reached() const { return ReachedAt(ticks_); }
  // Whether `ticks` of the same count, from the same start, have passed (periodic timers move it on).
  bool ReachedAt(std::int64_t ticks) const;
  TimeKind Kind() const { return kind_; }
  // A reading of Player::ClockSeconds(Kind()) from which Reached() may hold; before it, it cannot.
  double DueSeconds() const;

 private:
  TimeKind kind_ = TimeKind::Scaled;
  std::int64_t ticks_ = 0;
  int createdFrame_ = 0;
  double startScaled_ = 0;
  std::int64_t startTicks_ = 0;
};

}  // namespace detail

}  // namespace engine
