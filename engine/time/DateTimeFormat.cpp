#include "engine/time/DateTimeFormat.h"

#include <array>
#include <charconv>

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Utf.h"
#include "engine/time/TimeZone.h"

namespace engine {

namespace {

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

[[noreturn]] void BadFormat() {
  throw FormatError("Input string was not in a correct format.");
}

// Zero-padded to `width` digits (at least).
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
  // Digits on the stack: the text grows in place, so a caller's buffer with room takes no allocation.
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto length = static_cast<std::size_t>(end - digits.data());
  if (length < width) out.append(width - length, '0');
  out.append(digits.data(), length);
}

// A quoted literal starting at format[pos]; backslashes escape inside it. Returns the length taken.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
  const char quote = format[pos];
  std::size_t i = pos + 1;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == quote) return i - pos;
    if (c == '\\') {
      if (i >= format.size()) BadFormat();
      out += format[i++];
    } else {
      out += c;
    }
  }
  throw FormatError(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

// A month name takes its genitive form when a day number ("d" or "dd") stands before or after it in
// the format ("26 декабря").
bool UseGenitiveMonth(std::string_view format, std::size_t index, std::size_t tokenLen) {
  std::ptrdiff_t i = static_cast<std::ptrdiff_t>(index) - 1;
  while (i >= 0 && format[i] != 'd') --i;
  if (i >= 0) {
    int repeat = 0;
    while (--i >= 0 && format[i] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  std::size_t j = index + tokenLen;
  while (j < format.size() && format[j] != 'd') ++j;
  if (j < format.size()) {
    int repeat = 0;
    while (++j < format.size() && format[j] == 'd') ++repeat;
    if (repeat <= 1) return true;
  }
  return false;
}

// A view, so that a literal fallback is safe to hold past the call.
std::string_view Nonempty(std::string_view preferred, std::string_view fallback) {
  return preferred.empty() ? fallback : preferred;
}

// The local zone's offset at a value taken as local time (Utc values have none).
std::int64_t OffsetOf(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return 0;
  return LocalOffsetAtLocalTicks(TimeSource::Get(), value.Ticks());
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, std::size_t tokenLen) {
  TimeSpan offset(offsetTicks);
  if (offsetTicks >= 0) {
    out += '+';
  } else {
    out += '-';
    offset = -offset;
  }
  AppendPadded(out, offset.Hours(), tokenLen <= 1 ? 1 : 2);
  if (tokenLen >= 3) {
    out += ':';
    AppendPadded(out, offset.Minutes(), 2);
  }
}

void FormatCustom(std::string& out, const DateTime& value, std::string_view format, const CultureInfo& c) {
  int year = 0, month = 0, day = 0;
  bool civil = false;
  const auto date = [&] {
    if (!civil) {
      year = value.Year();
      month = value.Month();
      day = value.Day();
      civil = true;
    }
  };
  for (std::size_t i = 0; i < format.size();) {
    const char ch = format[i];
    std::size_t len = 1;
    switch (ch) {
      case 'g':
        len = FormatFieldWidth(format, i);
        out += "A.D.";
        break;
      case 'h': {
        len = FormatFieldWidth(format, i);
        const int h = value.Hour() % 12;
        AppendPadded(out, h == 0 ? 12 : h, len < 2 ? 1 : 2);
        break;
      }
      case 'H':
        len = FormatFieldWidth(format, i);
        AppendPadded(out, value.Hour(), len < 2 ? 1 : 2);
        break;
      case 'm':
        len = FormatFieldWidth(format, i);
        AppendPadded(out, value.Minute(), len < 2 ? 1 : 2);
        break;
      case 's':
        len = FormatFieldWidth(format, i);
        AppendPadded(out, value.Second(), len < 2 ? 1 : 2);
        break;
      case 'f':
      case 'F': {
        len = FormatFieldWidth(format, i);
        if (len > 7) BadFormat();
        std::int64_t fraction = value.Ticks() % TicksPerSecond / kPow10[7 - len];
        if (ch == 'f') {
          AppendPadded(out, fraction, len);
          break;
        }
        std::size_t digits = len;
        while (digits > 0 && fraction % 10 == 0) {
          fraction /= 10;
          --digits;
        }
        if (digits > 0)
          AppendPadded(out, fraction, digits);
        else if (!out.empty() && out.back() == '.')
          out.pop_back();  // nothing after the point, so the point goes too
        break;
      }
      case 't': {
        len = FormatFieldWidth(format, i);
        const std::string& designator = value.Hour() < 12 ? c.amDesignator : c.pmDesignator;
        if (len == 1) {
          if (!designator.empty()) out.append(designator, 0, text::Utf8CharLength(designator, 0));
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        len = FormatFieldWidth(format, i);
        if (len <= 2) {
          date();
          AppendPadded(out, day, len);
        } else {
          const auto dow = static_cast<std::size_t>(value.DayOfWeek());
          out += len == 3 ? c.abbreviatedDayNames[dow] : c.dayNames[dow];
        }
        break;
      case 'M':
        len = FormatFieldWidth(format, i);
        date();
        if (len <= 2)
          AppendPadded(out, month, len);
        else if (len == 3)
          out += c.abbreviatedMonthNames[month - 1];
        else if (UseGenitiveMonth(format, i, len))
          out += Nonempty(c.monthGenitiveNames[month - 1], c.monthNames[month - 1]);
        else
          out += c.monthNames[month - 1];
        break;
      case 'y':
        len = FormatFieldWidth(format, i);
        date();
        if (len <= 2)
          AppendPadded(out, year % 100, len);
        else
          AppendPadded(out, year, len);
        break;
      case 'z':
        len = FormatFieldWidth(format, i);
        AppendOffset(out, OffsetOf(value), len);
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
          AppendOffset(out, OffsetOf(value), 3);
        break;
      case ':':
        out += c.timeSeparator;
        break;
      case '/':
        out += c.dateSeparator;
        break;
      case '\'':
      case '"':
        len = AppendQuoted(out, format, i);
        break;
      case '%':
        // "%d" is the custom "d", not the standard format.
        if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
        len = 1 + text::Utf8CharLength(format, i + 1);
        FormatCustom(out, value, format.substr(i + 1, len - 1), c);
        break;
      case '\\':
        if (i + 1 >= format.size()) BadFormat();
        len = 1 + text::Utf8CharLength(format, i + 1);
        out.append(format.substr(i + 1, len - 1));
        break;
      default:
        out += ch;
        break;
    }
    i += len;
  }
}

// The standard formats as custom patterns; an unknown letter throws, naming it.
std::string StandardPattern(char letter, const CultureInfo& c) {
  switch (letter) {
    case 'd':
      return c.shortDatePattern;
    case 'D':
      return c.longDatePattern;
    case 'f':
      return c.longDatePattern + " " + c.shortTimePattern;
    case 'F':
      return c.longDatePattern + " " + c.longTimePattern;
    case 'g':
      return c.shortDatePattern + " " + c.shortTimePattern;
    case 'G':
      return c.shortDatePattern + " " + c.longTimePattern;
    case 't':
      return c.shortTimePattern;
    case 'T':
      return c.longTimePattern;
    case 'm':
    case 'M':
      return c.monthDayPattern;
    case 'y':
    case 'Y':
      return c.yearMonthPattern;
    default:
      throw FormatError(std::string("Input string was not in a correct format: \"") + letter +
                        "\" is not a standard date and time format.");
  }
}

// ---- durations ----

struct SpanParts {
  bool negative;
  std::int64_t days;
  int hours, minutes, seconds;
  std::int64_t fraction;  // ticks within the second
};

SpanParts Split(const TimeSpan& value) {
  const std::int64_t ticks = value.Ticks();
  std::int64_t days = ticks / TicksPerDay;
  std::int64_t time = ticks % TicksPerDay;
  if (ticks < 0) {
    days = -days;
    time = -time;
  }
  return {ticks < 0,
          days,
          static_cast<int>(time / TicksPerHour % 24),
          static_cast<int>(time / TicksPerMinute % 60),
          static_cast<int>(time / TicksPerSecond % 60),
          time % TicksPerSecond};
}

void AppendTrimmedFraction(std::string& out, std::int64_t fraction, std::size_t digits) {
  while (digits > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  if (digits > 0) AppendPadded(out, fraction, digits);
}

std::string SpanConstant(const TimeSpan& value) {
  const SpanParts p = Split(value);
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    out += std::to_string(p.days);
    out += '.';
  }
  AppendPadded(out, p.hours, 2);
  out += ':';
  AppendPadded(out, p.minutes, 2);
  out += ':';
  AppendPadded(out, p.seconds, 2);
  if (p.fraction != 0) {
    out += '.';
    AppendPadded(out, p.fraction, 7);
  }
  return out;
}

std::string SpanGeneral(const TimeSpan& value, bool longForm, const CultureInfo& c) {
  const SpanParts p = Split(value);
  std::string out;
  if (p.negative) out += '-';
  if (longForm || p.days != 0) {
    out += std::to_string(p.days);
    out += ':';
  }
  AppendPadded(out, p.hours, longForm ? 2 : 1);
  out += ':';
  AppendPadded(out, p.minutes, 2);
  out += ':';
  AppendPadded(out, p.seconds, 2);
  const std::string_view mark = Nonempty(c.numberDecimalSeparator, ".");
  if (longForm) {
    out += mark;
    AppendPadded(out, p.fraction, 7);
  } else if (p.fraction != 0) {
    out += mark;
    AppendTrimmedFraction(out, p.fraction, 7);
  }
  return out;
}

void SpanCustom(std::string& out, const SpanParts& p, std::string_view format) {
  for (std::size_t i = 0; i < format.size();) {
    const char ch = format[i];
    std::size_t len = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        len = FormatFieldWidth(format, i);
        if (len > 2) BadFormat();
        AppendPadded(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, len);
        break;
      }
      case 'f':
      case 'F': {
        len = FormatFieldWidth(format, i);
        if (len > 7) BadFormat();
        const std::int64_t fraction = p.fraction / kPow10[7 - len];
        if (ch == 'f')
          AppendPadded(out, fraction, len);
        else
          AppendTrimmedFraction(out, fraction, len);
        break;
      }
      case 'd':
        len = FormatFieldWidth(format, i);
        if (len > 8) BadFormat();
        AppendPadded(out, p.days, len);
        break;
      case '\'':
      case '"':
        len = AppendQuoted(out, format, i);
        break;
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
        len = 1 + text::Utf8CharLength(format, i + 1);
        SpanCustom(out, p, format.substr(i + 1, len - 1));
        break;
      case '\\':
        if (i + 1 >= format.size()) BadFormat();
        len = 1 + text::Utf8CharLength(format, i + 1);
        out.append(format.substr(i + 1, len - 1));
        break;
      default:
        BadFormat();
    }
    i += len;
  }
}

}  // namespace

void AppendDateTime(std::string& out, const DateTime& value, std::string_view format,
                    const CultureInfo& culture) {
  if (format.empty()) format = "G";
  if (format.size() > 1) return FormatCustom(out, value, format, culture);
  const CultureInfo& invariant = CultureInfo::Invariant();
  switch (format[0]) {
    case 'o':
    case 'O':
      return FormatCustom(out, value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", invariant);
    case 'r':
    case 'R':
      return FormatCustom(out, value, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", invariant);
    case 's':
      return FormatCustom(out, value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", invariant);
    case 'u':
      return FormatCustom(out, value, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", invariant);
    case 'U': {
      const CultureInfo& c = culture;
      return FormatCustom(out, value.ToUniversalTime(), c.longDatePattern + " " + c.longTimePattern, culture);
    }
    default:
      return FormatCustom(out, value, StandardPattern(format[0], culture), culture);
  }
}

std::string FormatDateTime(const DateTime& value, std::string_view format, const CultureInfo& culture) {
  std::string out;
  AppendDateTime(out, value, format, culture);
  return out;
}

std::string FormatTimeSpan(const TimeSpan& value, std::string_view format, const CultureInfo& culture) {
  if (format.empty()) return SpanConstant(value);
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return SpanConstant(value);
      case 'g':
        return SpanGeneral(value, false, culture);
      case 'G':
        return SpanGeneral(value, true, culture);
      default:
        BadFormat();
    }
  }
  std::string out;
  SpanCustom(out, Split(value), format);
  return out;
}

std::size_t FormatFieldWidth(std::string_view format, std::size_t pos) {
  std::size_t n = 1;
  while (pos + n < format.size() && format[pos + n] == format[pos]) ++n;
  return n;
}

}  // namespace engine
