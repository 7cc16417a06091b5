#include "core/TimeJumpMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>

void TimeJumpMeter::Start(engine::DateTime now) {
  _lastUtc = now;
  _fractionSeconds = 0;
  _started = true;
}

std::int32_t TimeJumpMeter::Tick(engine::DateTime now) {
  if (!_started) {
    Start(now);
    return 0;
  }
  const engine::TimeSpan gap = now - _lastUtc;
  _lastUtc = now;
  if (gap <= MaxFrame) return 0;

  _fractionSeconds += gap.TotalSeconds();
  // Capped so that a jump of decades still fits; the rest stays carried for later ticks.
  const double whole =
      std::min(std::floor(_fractionSeconds), static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  _fractionSeconds -= whole;
  return static_cast<std::int32_t>(whole);
}

void TimeJumpMeter::Shift(engine::TimeSpan delta) {
  if (_started) _lastUtc += delta;
}
