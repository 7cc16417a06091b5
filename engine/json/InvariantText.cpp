/*
 * Reads and writes the number, date and duration texts of the JSON layer, independent of the
 * user's culture. Most functions wrap the engine's general parsers and formatters with the
 * invariant culture. Dates have a hand-written path on both sides: ParseDate tries ParseIso before
 * the general parser, and DateText uses DateTextInto unless the time is local. The parsers report
 * failure through their return value and assign the caller's result on success.
 */
#include "engine/json/InvariantText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/numeric/NumberParse.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/TimeSource.h"
#include "engine/time/TimeZone.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeParse.h"

namespace engine::json::detail {
namespace {

// Reads exactly `count` digits.
bool ReadFixed(std::string_view s, std::size_t& pos, int count, int& value) {
  // On failure `pos` stays where it was, but `value` may already hold part of the number.
  if (pos + count > s.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (!text::IsAsciiDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

// Up to seven fraction digits as ticks; further digits are dropped.
bool ReadFraction(std::string_view s, std::size_t& pos, std::int64_t& ticks) {
  std::size_t start = pos;
  ticks = 0;
  int n = 0;
  while (pos < s.size() && text::IsAsciiDigit(s[pos])) {
    // Digits past the seventh are still consumed, so ".123456789" gives 1234567 ticks and the
    // caller carries on after the 9.
    if (n < 7) {
      ticks = ticks * 10 + (s[pos] - '0');
      ++n;
    }
    ++pos;
  }
  // Scales short fractions up to ticks: ".5" reads 5 and is multiplied by ten six times to
  // 5000000, half a second.
  for (; n < 7; ++n) ticks *= 10;
  // A point without digits after it is refused.
  return pos > start;
}

// Reads the whole text or fails; `result` is assigned at the very end, so a failed attempt leaves
// it alone for the next parser.
bool ParseIso(std::string_view s, DateTime& result) {
  std::size_t pos = 0;
  int year, month, day, hour = 0, minute = 0, second = 0;
  // Each bounds test stands before the `s[pos++]` it guards, and the short-circuit order keeps
  // short texts from being read past their end.
  if (!ReadFixed(s, pos, 4, year) || pos >= s.size() || s[pos++] != '-' || !ReadFixed(s, pos, 2, month) ||
      pos >= s.size() || s[pos++] != '-' || !ReadFixed(s, pos, 2, day)) {
    return false;
  }
  // Month and year are tested before DaysInMonth is asked about them.
  if (month < 1 || month > 12 || day < 1 || year < 1 || day > DateTime::DaysInMonth(year, month))
    return false;
  std::int64_t fraction = 0;
  bool hasTime = false;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    hasTime = true;
    if (!ReadFixed(s, pos, 2, hour) || pos >= s.size() || s[pos++] != ':' || !ReadFixed(s, pos, 2, minute)) {
      return false;
    }
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      if (!ReadFixed(s, pos, 2, second)) return false;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        if (!ReadFraction(s, pos, fraction)) return false;
      }
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offset = 0;
  bool hasOffset = false;
  // A zone is read only after a time, so "2024-01-01Z" leaves the Z unread and fails the
  // end-of-text test below.
  if (hasTime && pos < s.size()) {
    if (s[pos] == 'Z') {
      kind = DateTimeKind::Utc;
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      bool negative = s[pos++] == '-';
      int oh = 0, om = 0;
      if (!ReadFixed(s, pos, 2, oh)) return false;
      if (pos < s.size() && s[pos] == ':') ++pos;
      // The offset's minutes may be left out, and the colon is optional: "+02", "+0230" and
      // "+02:30" are all read.
      if (pos < s.size() && !ReadFixed(s, pos, 2, om)) return false;
      if (oh > 14 || om > 59) return false;
      offset = (oh * TicksPerHour + om * TicksPerMinute) * (negative ? -1 : 1);
      hasOffset = true;
    }
  }
  if (pos != s.size()) return false;
  std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fraction;
  if (hasOffset) {
    std::int64_t utc = ticks - offset;
    // An offset can push a date at either end of the calendar out of range;
    // "0001-01-01T00:00+02:00" would fall two hours before tick 0.
    if (utc < 0 || utc > DateTime::MaxTicks) return false;
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  } else {
    result = DateTime(ticks, kind);
  }
  return true;
}

}  // namespace

std::string DoubleText(double value) {
  return FormatNumber(value, "", CultureInfo::Invariant());
}

double FloatAsDouble(float value) {
  // NaN and infinities have no digits to shorten, so they are widened as they are.
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  float back = 0;
  std::from_chars(buf, end, back);
  // Seven digits suffice for 0.1f but not for every float: 16777216f is written as 1.677722e+07
  // and reads back as 16777220. Nine digits always identify a float, so the second try needs no
  // check.
  if (back != value) end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 9).ptr;
  double result = 0;
  std::from_chars(buf, end, result);
  return result;
}

// Turns the parser's exceptions into a status, which lets ToInt64 in Convert.cpp tell an overflow
// from a malformed text.
NumberStatus ParseInt64(std::string_view text, std::int64_t& value) {
  try {
    value = engine::ParseInt64(text, CultureInfo::Invariant());
    return NumberStatus::Ok;
  } catch (const OverflowError&) {
    return NumberStatus::Overflow;
  } catch (const FormatError&) {
    return NumberStatus::Format;
  }
}

bool ParseDouble(std::string_view text, double& value) {
  return TryParseDouble(text, CultureInfo::Invariant(), value, NumberStyles::FloatAndThousands);
}
bool ParseFloat(std::string_view text, float& value) {
  return TryParseFloat(text, CultureInfo::Invariant(), value, NumberStyles::FloatAndThousands);
}

bool ParseBool(std::string_view text, bool& value) {
  return TryParseBool(text, value);
}


std::optional<std::string_view> DateTextInto(DateTime value, std::array<char, 32>& buffer) {
  if (value.Kind() == DateTimeKind::Local) return std::nullopt;
  char* at = buffer.data();
  // Fills from the right, so short numbers get leading zeros: 7 in two places gives "07".
  const auto digits = [&at](int number, int count) {
    for (int i = count - 1; i >= 0; --i, number /= 10) at[i] = static_cast<char>('0' + number % 10);
    at += count;
  };
  digits(value.Year(), 4);
  *at++ = '-';
  digits(value.Month(), 2);
  *at++ = '-';
  digits(value.Day(), 2);
  *at++ = 'T';
  digits(value.Hour(), 2);
  *at++ = ':';
  digits(value.Minute(), 2);
  *at++ = ':';
  digits(value.Second(), 2);
  // Seven fraction digits without their trailing zeros, and no point when all are zero.
  int fraction = static_cast<int>(value.Ticks() % TicksPerSecond);
  if (fraction != 0) {
    int count = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --count;
    }
    *at++ = '.';
    // `count` restores the zeros after the point: 500 ticks are stripped to 5 with 5 places left,
    // giving ".00005".
    digits(fraction, count);
  }
  if (value.Kind() == DateTimeKind::Utc) *at++ = 'Z';
  return std::string_view(buffer.data(), static_cast<std::size_t>(at - buffer.data()));
}

std::string_view DateTextWithOffsetInto(DateTime value, std::array<char, 40>& buffer) {
  std::array<char, 32> civil;
  const bool local = value.Kind() == DateTimeKind::Local;
  // DateTextInto returns nothing for a local time, and dereferencing that would be undefined.
  // Relabelling the same ticks as unspecified gets the civil text without a zone.
  const std::string_view text =
      *DateTextInto(local ? DateTime(value.Ticks(), DateTimeKind::Unspecified) : value, civil);
  std::copy(text.begin(), text.end(), buffer.begin());
  if (!local) return std::string_view(buffer.data(), text.size());
  // "+hh:mm" or "-hh:mm", the hours and minutes of the offset at that local time.
  TimeSpan offset(LocalOffsetAtLocalTicks(TimeSource::Get(), value.Ticks()));
  // The longest local text is 27 characters plus 6 for the offset, 33 in all, hence a larger
  // buffer than DateTextInto takes.
  char* at = buffer.data() + text.size();
  if (offset.Ticks() >= 0) {
    *at++ = '+';
  } else {
    *at++ = '-';
    // The sign is already written, so the parts must be non-negative; a negative number would not
    // give digit characters in `two`.
    offset = -offset;
  }
  const auto two = [&at](int number) {
    *at++ = static_cast<char>('0' + number / 10 % 10);
    *at++ = static_cast<char>('0' + number % 10);
  };
  two(offset.Hours());
  *at++ = ':';
  two(offset.Minutes());
  return std::string_view(buffer.data(), static_cast<std::size_t>(at - buffer.data()));
}

std::string DateText(DateTime value) {
  std::array<char, 32> buffer;
  if (const auto text = DateTextInto(value, buffer)) return std::string(*text);
  // Reached by local times, for which "K" writes the offset.
  return FormatDateTime(value, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", CultureInfo::Invariant());
}

bool ParseDate(std::string_view text, DateTime& value) {
  // Trimming applies to the ISO attempt; the general parser gets the text as it came.
  if (ParseIso(text::TrimAscii(text), value)) return true;
  auto parsed = TryParseDateTime(text, CultureInfo::Invariant(), DateTimeStyles::RoundtripKind);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

std::string DurationText(TimeSpan value) {
  return FormatTimeSpan(value, "c", CultureInfo::Invariant());
}

bool ParseDuration(std::string_view text, TimeSpan& value) {
  auto parsed = TryParseExactTimeSpan(text, "c", CultureInfo::Invariant());
  // The general form is a fallback, so a text valid as "c" keeps that reading.
  if (!parsed) parsed = TryParseTimeSpan(text, CultureInfo::Invariant());
  if (!parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace engine::json::detail
