#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

// What one sanitizer changed: its name, how many timestamps it pulled back and by how much the furthest
// of them was ahead (zero when none).
struct FutureTimestampReport {
  std::string Source;
  std::int32_t Count = 0;
  engine::TimeSpan MaxAhead;
};

class FutureTimestamps {
 public:
  // True when `value` lies more than `tolerance` after `serverNow`; `ahead` is then by how much, else zero.
  // An unset value (the minimum date) is never ahead.
  static bool IsAhead(engine::DateTime value, engine::DateTime serverNow, engine::TimeSpan tolerance,
                      engine::TimeSpan& ahead);
};
