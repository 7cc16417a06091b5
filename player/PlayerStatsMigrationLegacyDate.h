#pragma once

#include <cstdint>

#include "engine/DateTime.h"

// The integer form older statistics saves kept their dates in: whole seconds since 2020-01-01 00:00:00
// (no time zone; it is read like the UTC dates around it).
struct PlayerStatsMigrationLegacyDate {
  static engine::DateTime MinValue();
  // Whole seconds from MinValue to `date`, truncated toward zero; dates before 2020 are negative. A date
  // beyond the 32-bit range of seconds gives the nearest bound rather than a wrapped number.
  static std::int32_t ToInt(engine::DateTime date);
  // MinValue plus `value` seconds.
  static engine::DateTime FromInt(std::int32_t value);
};
