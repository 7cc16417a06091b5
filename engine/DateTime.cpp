#include "engine/DateTime.h"

#include <cmath>

#include "engine/Exception.h"

namespace engine {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithms, shifted).
std::int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFromUnix = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysFromUnix + DateTime::UnixEpochTicks / TicksPerDay;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days - DateTime::UnixEpochTicks / TicksPerDay + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

TimeSpan FromUnits(double value, double ticksPerUnit) {
  const double ticks = std::nearbyint(value * ticksPerUnit);
  if (!std::isfinite(ticks) || ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18)
    throw ArgumentError("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw ArgumentError("Month must be between one and twelve.");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw ArgumentError("Year, Month, and Day parameters describe an un-representable DateTime.");
  ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
  return DateTime(UnixEpochTicks + ms * TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  const std::int64_t t = ticks_ - UnixEpochTicks;
  // Floor division, so times before 1970 round down like the original's.
  return t >= 0 ? t / TicksPerMillisecond : -((-t + TicksPerMillisecond - 1) / TicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const { CivilFromDays(ticks_ / TicksPerDay, year, month, day); }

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
  int y, m, d;
  Civil(y, m, d);
  int total = y * 12 + (m - 1) + months;
  const int ny = total / 12;
  const int nm = total % 12 + 1;
  if (ny < 1 || ny > 9999) throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
  const int nd = d > DaysInMonth(ny, nm) ? DaysInMonth(ny, nm) : d;
  return DateTime(DaysFromCivil(ny, nm, nd) * TicksPerDay + ticks_ % TicksPerDay, kind_);
}

}  // namespace engine
