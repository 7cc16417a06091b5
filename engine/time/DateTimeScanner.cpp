#include "engine/time/DateTimeScanner.h"

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/time/TimeZone.h"

namespace engine::datetime_parse {

namespace {

constexpr const char* kBadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* kBadDayOfWeek =
    "String was not recognized as a valid DateTime because the day of week was incorrect.";
constexpr const char* kDateOutOfRange = "The DateTime represented by the string is out of range.";
// The widest offset accepted, in either direction; exactly 14 hours still passes.
constexpr std::int64_t kMaxZoneTicks = 14 * TicksPerHour;

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `m` must be 1 to 12, as it indexes the table. Finish tests the month before it calls this.
int MonthLength(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The current date for a text that gives no date: today in the text's zone, else local today.
void DefaultDate(Parsed& p, DateTimeStyles styles) {
  if (p.year != -1 && p.month != -1 && p.day != -1) return;
  // The clock is read only in the branches that need it. With a zone the day is that of the zone:
  // at 23:00 UTC, a text with "+03:00" gets the next day's date.
  const auto today = [&] {
    const DateTime utc = DateTime::UtcNow();
    const std::int64_t inZone = utc.Ticks() + p.zoneTicks;
    if (p.hasZone && inZone >= 0 && inZone <= DateTime::MaxTicks) return DateTime(inZone);
    return utc.ToLocalTime();
  };
  // With no date at all, today is used, or 1 January of year 1 under NoCurrentDateDefault. A year
  // alone means its 1 January. If a month or day is given, a missing year is the current one even
  // under that style, and a missing month or day is 1.
  if (p.month == -1 && p.day == -1) {
    if (p.year == -1) {
      if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
        p.year = p.month = p.day = 1;
      } else {
        const DateTime now = today();
        p.year = now.Year();
        p.month = now.Month();
        p.day = now.Day();
      }
    } else {
      p.month = p.day = 1;
    }
  } else {
    if (p.year == -1) p.year = today().Year();
    if (p.month == -1) p.month = 1;
    if (p.day == -1) p.day = 1;
  }
}

// Zone and styles into the final ticks and kind, as .NET's parser does, so stored date texts read back
// to the same values.
Failure ApplyZone(const Parsed& p, std::int64_t ticks, DateTimeStyles styles, DateTime& out) {
  if (p.zoneTicks < -kMaxZoneTicks || p.zoneTicks > kMaxZoneTicks) return Failure::OutOfRange;
  bool hasZone = p.hasZone;
  std::int64_t zone = p.zoneTicks;
  if (!hasZone) {
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
      if (!HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
        out = DateTime(ticks, DateTimeKind::Local);
        return Failure::None;
      }
      hasZone = true;
      // The offset that holds at this local time stands in for a written zone, so the conversion
      // to UTC below serves both cases.
      zone = LocalOffsetAtLocalTicks(TimeSource::Get(), ticks);
    } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
      if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
        out = DateTime(ticks, DateTimeKind::Utc);
        return Failure::None;
      }
      hasZone = true;
      zone = 0;
    } else {
      out = DateTime(ticks, DateTimeKind::Unspecified);
      return Failure::None;
    }
  }
  // Only the UTC marker keeps its clock time here; a numeric offset, even zero, goes on to the
  // conversion to local time.
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.zoneIsZ) {
    out = DateTime(ticks, DateTimeKind::Utc);
    return Failure::None;
  }
  // The offset is what the zone is ahead of UTC: 10:00 at "+03:00" is 07:00 UTC.
  const std::int64_t utc = ticks - zone;
  if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
    if (utc < 0 || utc > DateTime::MaxTicks) return Failure::OutOfRange;
    out = DateTime(utc, DateTimeKind::Utc);
    return Failure::None;
  }
  std::int64_t local;
  // Near the ends of the range the UTC instant may not be representable although the local one is.
  // Midnight of 1 January, year 1, at "+03:00" lies three hours before tick 0, and a local offset
  // of three hours brings it back to 0. The offset is then looked up by the ticks as written,
  // which are in range.
  if (utc < 0 || utc > DateTime::MaxTicks)
    local = utc + TimeSource::Get().LocalOffsetTicks(ticks);
  else
    local = utc + TimeSource::Get().LocalOffsetTicks(utc);
  if (local < 0 || local > DateTime::MaxTicks) return Failure::OutOfRange;
  out = DateTime(local, DateTimeKind::Local);
  return Failure::None;
}

}  // namespace

void CheckStyles(DateTimeStyles styles) {
  // 255 is the sum of the eight flags, 1 to 128.
  if (static_cast<unsigned>(styles) > 255)
    throw ArgumentError("An undefined DateTimeStyles value is being used. (Parameter 'styles')");
  if (HasStyle(styles, DateTimeStyles::AssumeLocal) && HasStyle(styles, DateTimeStyles::AssumeUniversal))
    throw ArgumentError("The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.");
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) &&
      (HasStyle(styles, DateTimeStyles::AssumeLocal) || HasStyle(styles, DateTimeStyles::AssumeUniversal) ||
       HasStyle(styles, DateTimeStyles::AdjustToUniversal)))
    throw ArgumentError(
        "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, AssumeUniversal "
        "or "
        "AdjustToUniversal.");
}

// The first value is stored; a later one passes only if it is equal.
bool Assign(int& field, int value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

bool SetZone(Parsed& p, std::int64_t ticks) {
  if (p.hasZone && p.zoneTicks != ticks) return false;
  p.hasZone = true;
  p.zoneTicks = ticks;
  return true;
}

int FourDigitYear(int year) {
  // 0 to 29 fall in the 2000s and 30 to 99 in the 1900s: 29 is 2029, 30 is 1930. From 100 on the
  // year stays as it is.
  return year >= 100 ? year : (year > 29 ? 1900 : 2000) + year;
}

// `len` is the width of the "z" field: 1 takes one or two hour digits, 2 exactly two, and more
// needs minutes too, with or without a colon. On failure `ticks` is untouched but the position may
// be past the sign, so a caller that tries again must restore it.
bool ZoneOffset(Scanner& in, std::size_t len, std::int64_t& ticks) {
  bool negative;
  if (in.Eat('+'))
    negative = false;
  else if (in.Eat('-'))
    negative = true;
  else
    return false;
  int hours = 0, minutes = 0;
  if (len <= 2) {
    if (!in.Digits(len == 1 ? 1 : 2, 2, hours)) return false;
  } else {
    if (!in.Digits(1, 2, hours)) return false;
    in.Eat(':');
    if (!in.Digits(2, 2, minutes)) return false;
  }
  if (minutes >= 60) return false;
  // The sign covers the minutes as well: "-03:30" is minus three and a half hours. Hours have no
  // limit here; ApplyZone checks the total.
  ticks = (hours * TicksPerHour + minutes * TicksPerMinute) * (negative ? -1 : 1);
  return true;
}

// Works on its own copy of the record, so the caller's fields keep what was read.
Failure Finish(Parsed p, DateTimeStyles styles, DateTime& out) {
  if (p.twoDigitYear && p.year != -1) p.year = FourDigitYear(p.year);
  if (p.hour12) {
    // A 12-hour clock without a designator reads as AM.
    if (p.hour < 0) p.hour = 0;
    if (p.hour > 12) return Failure::Format;
    // 5 PM becomes 17, 12 PM stays 12 and 12 AM becomes 0.
    if (p.mark == Parsed::Pm)
      p.hour = p.hour == 12 ? 12 : p.hour + 12;
    else if (p.hour == 12)
      p.hour = 0;
  } else if (p.mark != Parsed::NoMark) {
    // A 24-hour clock only takes the designator that agrees with it ("17:15 PM", not "17:15 AM").
    if (p.hour < 0) p.hour = 0;
    if ((p.mark == Parsed::Am && p.hour >= 12) || (p.mark == Parsed::Pm && p.hour < 12))
      return Failure::Format;
  }
  DefaultDate(p, styles);
  const int hour = p.hour < 0 ? 0 : p.hour, minute = p.minute < 0 ? 0 : p.minute,
            second = p.second < 0 ? 0 : p.second;
  // The order of the tests matters: year and month are known to be valid before MonthLength uses
  // them, and the constructor below gets only a real date.
  if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
      p.day > MonthLength(p.year, p.month) || hour > 23 || minute > 59 || second > 59)
    return Failure::Format;
  const DateTime date(p.year, p.month, p.day, hour, minute, second);
  // The day name is compared with the date as written, before any zone conversion could move it to
  // another day.
  if (p.dayOfWeek != -1 && static_cast<int>(date.DayOfWeek()) != p.dayOfWeek) return Failure::DayOfWeek;
  // A fraction rounded up to ten million ticks carries over here: 10:59:59.99999999 becomes
  // 11:00:00. In the last second of year 9999 the carry passes the maximum, hence the test that
  // follows.
  const std::int64_t ticks = date.Ticks() + (p.fraction < 0 ? 0 : p.fraction);
  if (ticks > DateTime::MaxTicks) return Failure::OutOfRange;
  return ApplyZone(p, ticks, styles, out);
}

// To be called only for a real failure: Failure::None would end in the default branch and throw as
// well.
[[noreturn]] void Throw(Failure f) {
  switch (f) {
    case Failure::DayOfWeek:
      throw FormatError(kBadDayOfWeek);
    case Failure::OutOfRange:
      throw FormatError(kDateOutOfRange);
    case Failure::Overflow:
      throw OverflowError(kTimeSpanOverflow);
    default:
      throw FormatError(kBadDateTime);
  }
}

std::string_view TrimWhite(std::string_view s, bool start, bool end) {
  Scanner in{s};
  if (start) {
    in.SkipWhite();
    s = s.substr(in.pos);
  }
  if (end) {
    // UTF-8 is decoded from the front, so the end is found by a forward scan: `keep` is the
    // position just after the last character that is not white space. It stays 0 for a text of
    // blanks, which gives an empty view.
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < s.size();) {
      if (!text::IsWhiteSpace(text::DecodeUtf8(s, pos))) keep = pos;
    }
    s = s.substr(0, keep);
  }
  return s;
}

}  // namespace engine::datetime_parse
