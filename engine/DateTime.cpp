/*
 * Converts between 100 ns tick counts, calendar dates, Unix time and scaled durations. Calendar
 * parts become a day number through DaysFromCivil and come back through CivilFromDays; time of day
 * is the remainder of the ticks within a day. Both types hold plain values, so arithmetic builds a
 * new object and leaves the old one unchanged. Range checks run before narrowing or construction,
 * and conversions between local time and UTC clamp instead of throwing. The clock and the local
 * offset come from the installed TimeSource, and text goes through the shared formatters.
 */
#include "engine/DateTime.h"

#include <cmath>

#include "engine/TimeSource.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/TimeZone.h"

namespace engine {

namespace detail {
// Not constexpr, so a constexpr TimeSpan operation that overflows during constant evaluation fails
// to compile, while at run time it throws.
void ThrowTimeSpanTooLong() {
  throw OverflowError("TimeSpan overflowed because the duration is too long.");
}
void ThrowDateTimeOutOfRange() {
  throw ArgumentOutOfRange("The added or subtracted value results in an un-representable DateTime.");
}
}  // namespace detail

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithms, shifted).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last, so month offsets don't depend on
  // leap years. January and February belong to the previous year.
  y -= m <= 2;
  // The bias for negative years makes the division round down, which keeps yoe within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Zero-based day within the March-based year: March 1 gives 0, January 1 gives (153 * 10 + 2) /
  // 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFromUnix = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  // Moves the origin from 1970 to year 1. For 0001-01-01 the Unix day is 306 - 719468 = -719162,
  // and adding 719162 gives 0.
  return daysFromUnix + DateTime::UnixEpochTicks / TicksPerDay;
}

// Inverse of DaysFromCivil, using the same March-based years. Day 0 gives z = 306, doy = 306 and
// mp = 10, hence January 1, and the final carry turns year 0 into year 1.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days - DateTime::UnixEpochTicks / TicksPerDay + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365; otherwise the last days of a 400-year cycle
  // would spill into a year 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Scales in double, adds a half away from zero and truncates to whole milliseconds, so durations built
// from stored seconds land on the same ticks as in the saved files.
TimeSpan FromUnits(double value, double msPerUnit) {
  if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
  const double millis = value * msPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Checked in milliseconds before the cast, because converting an out-of-range double to an
  // integer is undefined. Infinities also end here.
  if (millis > static_cast<double>(INT64_MAX / TicksPerMillisecond) ||
      millis < static_cast<double>(INT64_MIN / TicksPerMillisecond))
    detail::ThrowTimeSpanTooLong();
  return TimeSpan(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

// Expects ticks already rounded by the caller, since the cast drops any fraction. The lower bound
// is inclusive: -2^63 itself fits.
TimeSpan FromDoubleTicks(double ticks) {
  if (std::isnan(ticks)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) detail::ThrowTimeSpanTooLong();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The DateTime constructor throws outside the range, so the limits are applied first, while the
// value is still 128 bits wide.
DateTime Clamped(__int128 ticks, DateTimeKind kind) {
  if (ticks < 0) return DateTime(0, kind);
  if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, kind);
  return DateTime(static_cast<std::int64_t>(ticks), kind);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) {
  return FromUnits(ms, 1);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromUnits(seconds, 1000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromUnits(minutes, 60'000);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return FromUnits(hours, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double days) {
  return FromUnits(days, 86'400'000);
}

TimeSpan TimeSpan::operator*(double factor) const {
  // Under the default rounding mode ties go to even: 5 ticks * 0.5 = 2.5 becomes 2, and 3 ticks *
  // 0.5 = 1.5 also becomes 2.
  return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::operator/(double divisor) const {
  if (std::isnan(divisor))
    throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
  // A nonzero span divided by zero becomes infinite and throws OverflowError; a zero span gives
  // NaN and throws ArgumentError.
  return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
  return FormatTimeSpan(*this, "c", CultureInfo::Invariant());
}
std::string TimeSpan::ToString(std::string_view format) const {
  return FormatTimeSpan(*this, format, CultureInfo::Current());
}
std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
  return FormatTimeSpan(*this, format, culture);
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRange("Year must be between 1 and 9999.");
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw ArgumentOutOfRange("Month must be between one and twelve.");
  // The year is looked at, and range-checked by IsLeapYear, only for February.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // The order matters: year and month are checked before DaysInMonth runs, so that its own
  // exceptions can't replace this one.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    throw ArgumentOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  if (millisecond < 0 || millisecond > 999)
    throw ArgumentOutOfRange("Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
  ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  return DateTime(TimeSource::Get().UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Checking first also keeps the multiplication below from overflowing. The lowest accepted value
  // lands exactly on tick 0.
  if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds)
    throw ArgumentOutOfRange(
        "Valid values are between -62135596800 and 253402300799, inclusive. (Parameter 'seconds')");
  return DateTime(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
  if (ms < MinUnixMilliseconds || ms > MaxUnixMilliseconds)
    throw ArgumentOutOfRange(
        "Valid values are between -62135596800000 and 253402300799999, inclusive. (Parameter "
        "'milliseconds')");
  return DateTime(UnixEpochTicks + ms * TicksPerMillisecond, DateTimeKind::Utc);
}

// Ticks are never negative, so plain division rounds down relative to the epoch too.
std::int64_t DateTime::ToUnixSeconds() const {
  // Each side is divided before subtracting. One tick before the epoch gives 62135596799 -
  // 62135596800 = -1, whereas subtracting first would truncate to 0.
  return ticks_ / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  return ticks_ / TicksPerMillisecond - UnixEpochTicks / TicksPerMillisecond;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is looked up by local ticks here, while ToLocalTime looks it up by UTC ticks.
  const std::int64_t offset = LocalOffsetAtLocalTicks(TimeSource::Get(), ticks_);
  return Clamped(static_cast<__int128>(ticks_) - offset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t offset = TimeSource::Get().LocalOffsetTicks(ticks_);
  return Clamped(static_cast<__int128>(ticks_) + offset, DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t sum = 0;
  // The overflow test comes first, so the sum is compared with the range only when it is valid.
  // The kind carries over to the result.
  if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < 0 || sum > MaxTicks)
    detail::ThrowDateTimeOutOfRange();
  return DateTime(sum, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
  std::int64_t diff = 0;
  // Subtracts directly instead of adding the negated span, because TimeSpan.MinValue has no
  // negation.
  if (__builtin_sub_overflow(ticks_, span.Ticks(), &diff) || diff < 0 || diff > MaxTicks)
    detail::ThrowDateTimeOutOfRange();
  return DateTime(diff, kind_);
}

DateTime DateTime::AddScaled(double value, std::int64_t msPerUnit) const {
  // Ten thousand years in milliseconds: anything at or past it cannot land inside the range.
  constexpr double kMaxMillis = 315'537'897'600'000.0;
  const double millis = std::trunc(value * static_cast<double>(msPerUnit) + (value >= 0 ? 0.5 : -0.5));
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  // The bound also keeps the conversion to ticks within 64 bits.
  if (!(millis > -kMaxMillis && millis < kMaxMillis))
    throw ArgumentOutOfRange("Value to add was out of range. (Parameter 'value')");
  return AddTicks(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(ticks_ / TicksPerDay, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

int DateTime::DayOfYear() const {
  const int y = Year();
  return static_cast<int>(ticks_ / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120'000 || months > 120'000)
    throw ArgumentOutOfRange("Months value must be between +/-120000. (Parameter 'months')");
  int y, m, d;
  Civil(y, m, d);
  // Months counted from January of year 0, so one division splits year and month. 2024-01-31 plus
  // 1 gives 24289, hence year 2024 and month 2, and the day is cut to 29.
  const int total = y * 12 + (m - 1) + months;
  const int ny = total / 12;
  const int nm = total % 12 + 1;
  // Must precede DaysInMonth: a negative total would give a month below 1. Totals under 12 fall
  // before year 1.
  if (total < 12 || ny > 9999) detail::ThrowDateTimeOutOfRange();
  const int nd = d > DaysInMonth(ny, nm) ? DaysInMonth(ny, nm) : d;
  return DateTime(DaysFromCivil(ny, nm, nd) * TicksPerDay + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10'000 || years > 10'000)
    throw ArgumentOutOfRange("Years value must be between +/-10000. (Parameter 'years')");
  // The limit above matches the one in AddMonths, as 10000 * 12 = 120000. February 29 moves to
  // February 28 when the target year is not a leap year.
  return AddMonths(years * 12);
}

std::string DateTime::ToString() const {
  return FormatDateTime(*this, "G", CultureInfo::Current());
}
std::string DateTime::ToString(std::string_view format) const {
  return FormatDateTime(*this, format, CultureInfo::Current());
}
std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
  return FormatDateTime(*this, format, culture);
}

}  // namespace engine
