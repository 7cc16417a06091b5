#pragma once

#include "backend/FutureTimestamps.h"
#include "engine/DateTime.h"

// One store's saved timestamps, pulled back to the server time when they lie ahead of it.
class IFutureTimestampSanitizer {
 public:
  virtual ~IFutureTimestampSanitizer() = default;
  virtual FutureTimestampReport Sanitize(engine::DateTime serverNow, engine::TimeSpan tolerance) = 0;
};
