#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Exception.h"

namespace engine {

struct CultureInfo;

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

namespace detail {
[[noreturn]] void ThrowTimeSpanTooLong();
[[noreturn]] void ThrowDateTimeOutOfRange();

constexpr std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) ThrowTimeSpanTooLong();
  return sum;
}
}  // namespace detail

// A duration in 100 ns ticks. Arithmetic that leaves the int64 range throws OverflowError rather than
// wrapping into a wrong duration.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(FromParts(days, hours, minutes, seconds, milliseconds)) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // The fractional forms round to the nearest millisecond, halves away from zero (0.0015 s is 2 ms);
  // NaN throws ArgumentError, a result beyond the range OverflowError.
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  // Components, truncated toward zero: a negative duration has negative components.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(detail::CheckedAdd(ticks_, o.ticks_)); }
  constexpr TimeSpan operator-(TimeSpan o) const {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &diff)) detail::ThrowTimeSpanTooLong();
    return TimeSpan(diff);
  }
  constexpr TimeSpan operator-() const {
    if (ticks_ == INT64_MIN)
      throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
  }
  constexpr TimeSpan Negate() const { return -*this; }
  constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr TimeSpan Duration() const {
    if (ticks_ == INT64_MIN)
      throw OverflowError(
          "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
          "TimeSpan.MinValue "
          "exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
  }
  // Scaling rounds the tick count half to even; NaN throws ArgumentError, overflow (and ÷ 0) OverflowError.
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
  constexpr double operator/(TimeSpan divisor) const {
    return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "c" text in the invariant culture: "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

 private:
  static constexpr std::int64_t FromParts(int days, int hours, int minutes, int seconds, int ms) {
    // Summed in 128 bits, so out-of-range parts are caught rather than wrapped.
    const __int128 total = (static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                            static_cast<__int128>(minutes) * 60 + seconds) *
                               1000 +
                           ms;
    const __int128 ticks = total * TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) detail::ThrowTimeSpanTooLong();
    return static_cast<std::int64_t>(ticks);
  }

  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time in 100 ns ticks since 0001-01-01 00:00, up to 9999-12-31 23:59:59.9999999,
// with a kind. Comparisons and differences look at the ticks only, never at the kind. Results
// outside the range throw ArgumentOutOfRange. The local zone is the installed time source's.
class DateTime {
 public:
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::int64_t MinUnixSeconds = -62'135'596'800;
  static constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;
  static constexpr std::int64_t MinUnixMilliseconds = MinUnixSeconds * 1000;
  static constexpr std::int64_t MaxUnixMilliseconds = MaxUnixSeconds * 1000 + 999;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
      throw ArgumentOutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The wall clock of the installed time source.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  // Unix time as UTC; outside 0001..9999 throws ArgumentOutOfRange.
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t ms);
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  // Whole units since the Unix epoch, rounded down; the ticks are read as UTC whatever the kind.
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const {
    return static_cast<engine::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
  }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  // Local and Unspecified values are taken as local time; Utc values are returned as they are. Results
  // beyond the range are clamped to Min/MaxValue, so MinValue stays MinValue.
  DateTime ToUniversalTime() const;
  // Utc and Unspecified values are taken as UTC; Local values are returned as they are. Clamped likewise.
  DateTime ToLocalTime() const;

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t ticks) const;
  // Fractions round to the nearest millisecond, halves away from zero.
  DateTime AddMilliseconds(double ms) const { return AddScaled(ms, 1); }
  DateTime AddSeconds(double s) const { return AddScaled(s, 1000); }
  DateTime AddMinutes(double m) const { return AddScaled(m, 60'000); }
  DateTime AddHours(double h) const { return AddScaled(h, 3'600'000); }
  DateTime AddDays(double d) const { return AddScaled(d, 86'400'000); }
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "G" in the current culture, or the given format (engine/time/DateTimeFormat.h).
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

 private:
  DateTime AddScaled(double value, std::int64_t msPerUnit) const;
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
