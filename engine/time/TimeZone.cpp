/*
 * Answers which UTC offset a time zone has at a given instant. A zone is built from a fixed
 * offset, a POSIX rule string or a binary zoneinfo file, and ends up as a sorted list of
 * transitions, a PosixRule, or both. Lookups use the transitions for the span they cover and the
 * rule from the last transition on. The calendar helpers work in days and seconds since 1970,
 * while the public interface takes DateTime ticks and converts at the edge. A free function at the
 * end solves the reverse problem, finding the offset from local time through an ITimeSource.
 */
#include "engine/time/TimeZone.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/Exception.h"
#include "engine/TimeSource.h"

namespace engine {

namespace {

constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / TicksPerSecond;

// Years are counted from March, so a leap day falls at the end of the year and needs no special
// case. For 1970-01-01, y becomes 1969, era 4, yoe 369 and doy 306, which gives 584388 + 135080 -
// 719468 = 0.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to land in the right
  // 400-year era.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

// Inverse of DaysFromCivil, reduced to the year. The months run from March as 0, so mp of 10 or 11
// is January or February and belongs to the next calendar year.
std::int64_t CivilYear(std::int64_t unixDays) {
  const std::int64_t z = unixDays + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  return yoe + era * 400 + (mp >= 10);
}

bool IsLeap(std::int64_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Rounds down where plain division rounds towards zero: one second before 1970 gives day -1, not
// day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

[[noreturn]] void BadRule(std::string_view text) {
  throw ArgumentError("'" + std::string(text) + "' is not a valid time zone rule.");
}

}  // namespace

// One POSIX TZ rule: standard offset, and optionally a daylight offset with its start and end dates.
struct TimeZoneRules::PosixRule {
  struct Date {
    char kind = 'M';  // 'J' (1..365, no leap day), 'D' (0..365), 'M' (month.week.weekday)
    int day = 0, month = 0, week = 0, weekday = 0;
    std::int64_t time = 7200;  // seconds after local midnight
  };
  std::int32_t stdOffset = 0;  // seconds east of UTC
  bool hasDst = false;
  std::int32_t dstOffset = 0;
  Date start, end;

  // Local midnight of the rule's day in `year`, as Unix days.
  static std::int64_t DayOf(const Date& d, std::int64_t year) {
    const std::int64_t jan1 = DaysFromCivil(year, 1, 1);
    // Day 60 is always 1 March in this form, so leap years add one from there on to step over 29
    // February.
    if (d.kind == 'J') return jan1 + d.day - 1 + (IsLeap(year) && d.day >= 60 ? 1 : 0);
    if (d.kind == 'D') return jan1 + d.day;
    const std::int64_t first = DaysFromCivil(year, d.month, 1);
    // Sunday is 0. The added 11 is 4 for Thursday plus 7, which keeps the value positive when
    // `first` lies before 1970.
    const int firstWeekday = static_cast<int>(((first % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    // Week 5 means the last such weekday, so the result may run past the month and is pulled back
    // below. For M10.5.0 in 2024, 1 October is a Tuesday, the first Sunday is the 6th, four weeks
    // on is 3 November, and one step back gives 27 October.
    std::int64_t day = first + (d.weekday - firstWeekday + 7) % 7 + 7 * (d.week - 1);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = d.month == 2 && IsLeap(year) ? 29 : kDays[d.month - 1];
    while (day >= first + length) day -= 7;
    return day;
  }

  std::int32_t OffsetAt(std::int64_t unixSeconds) const {
    if (!hasDst) return stdOffset;
    // The rule dates repeat yearly, so the year is taken from the zone's standard time rather than
    // from UTC, which may still be in the neighbouring year.
    const std::int64_t year = CivilYear(FloorDiv(unixSeconds + stdOffset, 86400));
    // Starts are written in standard time, ends in daylight time.
    const std::int64_t begin = DayOf(start, year) * 86400 + start.time - stdOffset;
    const std::int64_t finish = DayOf(end, year) * 86400 + end.time - dstOffset;
    // Where daylight time spans New Year, as in the southern hemisphere, it begins later in the
    // year than it finishes; the test is then whether the instant lies outside the standard-time
    // gap. The start instant belongs to daylight time, the end instant to standard time.
    const bool inDst = begin < finish ? (unixSeconds >= begin && unixSeconds < finish)
                                      : !(unixSeconds >= finish && unixSeconds < begin);
    return inDst ? dstOffset : stdOffset;
  }

  // The lambdas share the cursor `i` and advance it as they match. Any mismatch or left-over text
  // yields nullopt, so a partly valid rule is never accepted.
  static std::optional<PosixRule> Parse(std::string_view s) {
    std::size_t i = 0;
    const auto name = [&]() -> bool {
      if (i < s.size() && s[i] == '<') {
        const std::size_t close = s.find('>', i);
        // At least three characters must stand between the brackets, the same minimum as for an
        // unquoted name.
        if (close == std::string_view::npos || close - i < 4) return false;
        i = close + 1;
        return true;
      }
      const std::size_t from = i;
      while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) ++i;
      return i - from >= 3;
    };
    // Stops after four digits, which keeps `out` far from overflow; callers check the range.
    const auto number = [&](int& out) -> bool {
      const std::size_t from = i;
      out = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - from < 4) out = out * 10 + (s[i++] - '0');
      return i > from;
    };
    // [+-]hh[:mm[:ss]] in seconds.
    const auto clock = [&](std::int64_t& out) -> bool {
      int sign = 1;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++] == '-' ? -1 : 1;
      int h = 0, m = 0, sec = 0;
      // The limit of 167 hours lets a transition time reach up to a week away from its date, in
      // either direction.
      if (!number(h) || h > 167) return false;
      if (i < s.size() && s[i] == ':') {
        ++i;
        if (!number(m) || m > 59) return false;
        if (i < s.size() && s[i] == ':') {
          ++i;
          if (!number(sec) || sec > 59) return false;
        }
      }
      out = sign * (h * 3600LL + m * 60LL + sec);
      return true;
    };
    const auto date = [&](Date& d) -> bool {
      if (i < s.size() && s[i] == 'J') {
        ++i;
        d.kind = 'J';
        if (!number(d.day) || d.day < 1 || d.day > 365) return false;
      } else if (i < s.size() && s[i] == 'M') {
        ++i;
        d.kind = 'M';
        if (!number(d.month) || d.month < 1 || d.month > 12 || i >= s.size() || s[i++] != '.') return false;
        if (!number(d.week) || d.week < 1 || d.week > 5 || i >= s.size() || s[i++] != '.') return false;
        if (!number(d.weekday) || d.weekday > 6) return false;
      } else {
        d.kind = 'D';
        if (!number(d.day) || d.day > 365) return false;
      }
      // Without "/time" the field keeps its default of 02:00.
      if (i < s.size() && s[i] == '/') {
        ++i;
        return clock(d.time);
      }
      return true;
    };

    PosixRule rule;
    std::int64_t west = 0;
    if (!name() || !clock(west)) return std::nullopt;
    // POSIX counts offsets west of Greenwich as positive, the reverse of the fields here: "CET-1"
    // gives west = -3600 and stdOffset = 3600.
    rule.stdOffset = static_cast<std::int32_t>(-west);
    if (i == s.size()) return rule;
    if (!name()) return std::nullopt;
    rule.hasDst = true;
    // Daylight time is one hour ahead of standard time unless the text gives its own offset.
    rule.dstOffset = rule.stdOffset + 3600;
    if (i < s.size() && s[i] != ',') {
      if (!clock(west)) return std::nullopt;
      rule.dstOffset = static_cast<std::int32_t>(-west);
    }
    if (i == s.size()) {
      // No dates: the US rules POSIX falls back on.
      rule.start = Date{'M', 0, 3, 2, 0, 7200};
      rule.end = Date{'M', 0, 11, 1, 0, 7200};
      return rule;
    }
    if (s[i++] != ',' || !date(rule.start) || i >= s.size() || s[i++] != ',' || !date(rule.end) ||
        i != s.size())
      return std::nullopt;
    return rule;
  }
};

namespace {

// Big-endian readers over a zoneinfo file.
struct Reader {
  const std::string& data;
  std::size_t pos = 0;
  bool ok = true;
  std::int64_t Int(int bytes) {
    if (pos + bytes > data.size()) {
      ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (int k = 0; k < bytes; ++k) v = (v << 8) | static_cast<unsigned char>(data[pos++]);
    // Four-byte values are sign-extended, since offsets west of UTC are negative; single bytes
    // stay unsigned.
    if (bytes == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(v);
  }
  void Skip(std::size_t n) {
    if (pos + n > data.size()) ok = false;
    pos += n;
  }
};

// The name is appended to a directory path, so absolute names, ".." and characters outside this
// set are refused. A rule with dates contains ',' and therefore skips the file lookup in FromName.
bool IsSafeZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+';
  });
}

}  // namespace

// Defined here, where PosixRule is complete, because destroying the unique_ptr that holds one
// needs the full type.
TimeZoneRules::TimeZoneRules() = default;
TimeZoneRules::~TimeZoneRules() = default;

std::shared_ptr<const TimeZoneRules> TimeZoneRules::Fixed(TimeSpan offset) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<TimeZoneRules> zone(new TimeZoneRules());
  zone->rule_ = std::make_unique<PosixRule>();
  // Parts of a second are dropped. hasDst stays false, so OffsetAt returns this value for every
  // instant.
  zone->rule_->stdOffset = static_cast<std::int32_t>(offset.Ticks() / TicksPerSecond);
  return zone;
}

std::shared_ptr<const TimeZoneRules> TimeZoneRules::FromPosix(std::string_view rule) {
  auto parsed = PosixRule::Parse(rule);
  if (!parsed) BadRule(rule);
  std::shared_ptr<TimeZoneRules> zone(new TimeZoneRules());
  zone->rule_ = std::make_unique<PosixRule>(*parsed);
  return zone;
}

// A file that is absent, damaged or not in the TZif format is not an error by itself: control
// falls through to the POSIX parser, and only its failure throws.
std::shared_ptr<const TimeZoneRules> TimeZoneRules::FromName(std::string_view name) {
  if (name == "UTC" || name == "GMT" || name == "Etc/UTC") return Fixed(TimeSpan::Zero());
  if (IsSafeZoneName(name)) {
    const char* dir = std::getenv("TZDIR");
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    const std::string data = file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
    if (data.size() >= 44 && data.compare(0, 4, "TZif") == 0) {
      Reader r{data};
      const char version = data[4];
      int timeSize = 4;
      // A damaged file can claim any count; no count can exceed the file's own size.
      auto readHeader = [&](std::int64_t counts[6]) {
        // Magic, version and reserved bytes take 20 bytes; with six four-byte counts the header is
        // the 44 bytes tested above.
        r.Skip(20);
        for (int k = 0; k < 6; ++k) {
          counts[k] = r.Int(4);
          if (counts[k] < 0 || static_cast<std::uint64_t>(counts[k]) > data.size()) {
            r.ok = false;
            counts[k] = 0;
          }
        }
      };
      std::int64_t c[6];  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
      readHeader(c);
      if (version >= '2') {
        // Skip the 32-bit block; the 64-bit one follows with its own header.
        r.Skip(c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0]);
        readHeader(c);
        timeSize = 8;
      }
      std::shared_ptr<TimeZoneRules> zone(new TimeZoneRules());
      std::vector<std::int64_t> times(static_cast<std::size_t>(c[3]));
      for (auto& t : times) t = r.Int(timeSize);
      std::vector<int> index(times.size());
      for (auto& x : index) x = static_cast<int>(r.Int(1));
      std::vector<std::int32_t> offsets(static_cast<std::size_t>(c[4]));
      for (auto& o : offsets) {
        o = static_cast<std::int32_t>(r.Int(4));
        // Skips the daylight flag and the abbreviation index, which no lookup needs.
        r.Skip(2);
      }
      r.Skip(c[5] + c[2] * (timeSize + 4) + c[1] + c[0]);
      // Every index must name an existing type before it is used to subscript `offsets` below.
      if (r.ok && !offsets.empty() && std::all_of(index.begin(), index.end(), [&](int x) {
            return x < static_cast<int>(offsets.size());
          })) {
        zone->transitions_ = std::move(times);
        for (int x : index) zone->offsetAfter_.push_back(offsets[x]);
        zone->offsetBefore_ = offsets[0];
        // Files with the 64-bit block end in a POSIX rule between two newlines. If it is empty or
        // does not parse, rule_ stays null and the last transition's offset holds from then on.
        if (timeSize == 8 && r.pos < data.size() && data[r.pos] == '\n') {
          const std::size_t end = data.find('\n', r.pos + 1);
          if (end != std::string::npos) {
            if (auto footer = PosixRule::Parse(std::string_view(data).substr(r.pos + 1, end - r.pos - 1)))
              zone->rule_ = std::make_unique<PosixRule>(*footer);
          }
        }
        return zone;
      }
    }
  }
  if (auto parsed = PosixRule::Parse(name)) {
    std::shared_ptr<TimeZoneRules> zone(new TimeZoneRules());
    zone->rule_ = std::make_unique<PosixRule>(*parsed);
    return zone;
  }
  throw ArgumentError("The time zone '" + std::string(name) + "' was not found.");
}

std::int64_t TimeZoneRules::OffsetSeconds(std::int64_t unixSeconds) const {
  if (transitions_.empty()) return rule_ ? rule_->OffsetAt(unixSeconds) : offsetBefore_;
  if (unixSeconds < transitions_.front()) return offsetBefore_;
  if (unixSeconds >= transitions_.back() && rule_) return rule_->OffsetAt(unixSeconds);
  // upper_bound finds the first transition after the instant, so the one before it is in force.
  // With transitions at 100 and 200, instant 100 gives position 1 and thus offsetAfter_[0]. The
  // checks above rule out position 0.
  const auto it = std::upper_bound(transitions_.begin(), transitions_.end(), unixSeconds);
  return offsetAfter_[static_cast<std::size_t>(it - transitions_.begin()) - 1];
}

std::int64_t TimeZoneRules::OffsetTicks(std::int64_t utcTicks) const {
  return OffsetSeconds(FloorDiv(utcTicks, TicksPerSecond) - kUnixEpochSeconds) * TicksPerSecond;
}

std::int64_t LocalOffsetAtLocalTicks(const ITimeSource& source, std::int64_t localTicks) {
  // Zone changes are far apart, so the offsets a day either side bracket any change near this time.
  const std::int64_t before = source.LocalOffsetTicks(localTicks - TicksPerDay);
  const std::int64_t after = source.LocalOffsetTicks(localTicks + TicksPerDay);
  if (before == after) return before;
  // A candidate fits when the UTC instant it implies really has that offset. In Berlin on 31 March
  // 2024, 03:30 minus one hour is 02:30 UTC, where +2 applies, so +1 fails; minus two hours is
  // 01:30 UTC, where +2 fits.
  const bool beforeFits = source.LocalOffsetTicks(localTicks - before) == before;
  const bool afterFits = source.LocalOffsetTicks(localTicks - after) == after;
  if (beforeFits != afterFits) return beforeFits ? before : after;
  // Both fit for a repeated time and neither for a skipped one; the smaller offset is taken in
  // either case.
  return std::min(before, after);
}

}  // namespace engine
