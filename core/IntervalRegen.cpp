#include "core/IntervalRegen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

IntervalRegenResult IntervalRegen::Calculate(engine::DateTime now, engine::DateTime lastClaim,
                                             engine::TimeSpan interval, std::int32_t current,
                                             std::int32_t max) const {
  const std::int64_t step = interval.Ticks();
  if (step < 1) return {0, lastClaim, engine::TimeSpan::Zero()};

  // Never claimed, or a clock that went back: count from now.
  const engine::DateTime base =
      (lastClaim == engine::DateTime::MinValue() || lastClaim > now) ? now : lastClaim;
  const std::int64_t intervals = (now - base).Ticks() / step;

  // 64-bit, so that a negative `current` cannot overflow the room left.
  const std::int64_t room = std::max<std::int64_t>(0, static_cast<std::int64_t>(max) - current);
  const std::int64_t toAdd =
      std::min<std::int64_t>({intervals, room, std::numeric_limits<std::int32_t>::max()});

  const engine::DateTime anchor = base.AddTicks(intervals * step);
  // Both below DateTime's maximum, so the sum fits in 64 bits.
  const std::int64_t nextTicks = anchor.Ticks() + step;
  const engine::TimeSpan untilNext =
      nextTicks > now.Ticks() ? engine::TimeSpan(nextTicks - now.Ticks()) : engine::TimeSpan::Zero();
  return {static_cast<std::int32_t>(toAdd), anchor, untilNext};
}
