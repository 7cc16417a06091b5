#include "engine/task/WaitDuration.h"

#include <cmath>
#include <limits>

#include "engine/TimeSource.h"

namespace engine {

std::int64_t WaitDuration::SecondsToTicks(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double ticks = std::nearbyint(seconds * TicksPerSecond);
  // Beyond the range a wait never ends anyway.
  if (ticks >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (ticks <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ticks);
}

namespace detail {

namespace {
// Scaled time is a sum of doubles; ten steps of 0.1 s must reach 1 s.
constexpr double kScaledEpsilon = 1e-9;
}  // namespace

Deadline::Deadline(std::int64_t ticks, TimeKind kind)
    : kind_(kind), ticks_(ticks), createdFrame_(Time::frameCount()) {
  switch (kind_) {
    case TimeKind::Scaled:
      startScaled_ = Time::timeAsDouble();
      break;
    case TimeKind::Unscaled:
      startTicks_ = Time::unscaledTimeTicks();
      break;
    case TimeKind::Realtime:
      startTicks_ = TimeSource::Get().MonotonicTicks();
      break;
  }
}

double Deadline::DueSeconds() const {
  if (ticks_ <= 0) return -std::numeric_limits<double>::infinity();
  if (kind_ == TimeKind::Scaled) {
    // Twice the tolerance of Reached, so the rounding of this sum never makes the key late.
    return startScaled_ + static_cast<double>(ticks_) / TicksPerSecond - 2 * kScaledEpsilon;
  }
  if (ticks_ > std::numeric_limits<std::int64_t>::max() - startTicks_)
    return std::numeric_limits<double>::infinity();
  // Both sides of the comparison are whole ticks turned into seconds the same way: exact enough.
  return static_cast<double>(startTicks_ + ticks_) / TicksPerSecond;
}

bool Deadline::ReachedAt(std::int64_t ticks) const {
  // Frame time only moves between frames; real time may already have passed within this one.
  if ((kind_ != TimeKind::Realtime || ticks <= 0) && Time::frameCount() <= createdFrame_) return false;
  switch (kind_) {
    case TimeKind::Scaled:
      return Time::timeAsDouble() - startScaled_ + kScaledEpsilon >=
             static_cast<double>(ticks) / TicksPerSecond;
    case TimeKind::Unscaled:
      return Time::unscaledTimeTicks() - startTicks_ >= ticks;
    case TimeKind::Realtime:
      return TimeSource::Get().MonotonicTicks() - startTicks_ >= ticks;
  }
  return true;
}

}  // namespace detail

}  // namespace engine
