#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace engine {

class ITimeSource;

// The UTC offset rules of one time zone, daylight saving included: a fixed offset, a POSIX TZ rule
// ("CET-1CEST,M3.5.0,M10.5.0/3") or a zoneinfo file by its IANA name ("Europe/Berlin"). Immutable, so
// one instance may be read from any thread.
class TimeZoneRules {
 public:
  struct PosixRule;

  static std::shared_ptr<const TimeZoneRules> Fixed(TimeSpan offset);
  // Throws ArgumentError when the text is not a POSIX TZ rule.
  static std::shared_ptr<const TimeZoneRules> FromPosix(std::string_view rule);
  // An IANA name read from $TZDIR or /usr/share/zoneinfo, else a POSIX rule, else "UTC"/"GMT".
  // Throws ArgumentError when none of them fits.
  static std::shared_ptr<const TimeZoneRules> FromName(std::string_view name);

  // Offset from UTC (east positive) at a UTC instant given as DateTime ticks.
  std::int64_t OffsetTicks(std::int64_t utcTicks) const;

  ~TimeZoneRules();
  TimeZoneRules(const TimeZoneRules&) = delete;
  TimeZoneRules& operator=(const TimeZoneRules&) = delete;

 private:
  TimeZoneRules();
  std::int64_t OffsetSeconds(std::int64_t unixSeconds) const;

  // From a zoneinfo file: transition instants (Unix seconds) and the offset that starts at each.
  std::vector<std::int64_t> transitions_;
  std::vector<std::int32_t> offsetAfter_;
  std::int32_t offsetBefore_ = 0;
  // The rule after the last transition, or the whole zone when there is no file.
  std::unique_ptr<PosixRule> rule_;
};

// The zone's offset at a local wall-clock time: a time that exists once
// takes its offset; a repeated time (clocks going back) and a skipped time (clocks going forward)
// take the standard offset.
std::int64_t LocalOffsetAtLocalTicks(const ITimeSource& source, std::int64_t localTicks);

}  // namespace engine
