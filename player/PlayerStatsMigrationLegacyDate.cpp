/*
 * Converts between dates and whole seconds counted from the start of 2020, going through ticks.
 * 2020-01-02 00:00:00 becomes 86400 and converts back to the same date.
 */
#include "player/PlayerStatsMigrationLegacyDate.h"

#include <algorithm>
#include <limits>

engine::DateTime PlayerStatsMigrationLegacyDate::MinValue() { return engine::DateTime(2020, 1, 1); }

std::int32_t PlayerStatsMigrationLegacyDate::ToInt(engine::DateTime date) {
  // Integer division truncates toward zero, as the stored seconds were counted.
  const std::int64_t seconds = (date.Ticks() - MinValue().Ticks()) / engine::TicksPerSecond;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

engine::DateTime PlayerStatsMigrationLegacyDate::FromInt(std::int32_t value) {
  // Widened before the multiplication, so that the tick product is computed in 64 bits.
  return engine::DateTime(MinValue().Ticks() + static_cast<std::int64_t>(value) * engine::TicksPerSecond);
}
