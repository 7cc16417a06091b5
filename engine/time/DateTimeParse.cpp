#include "engine/time/DateTimeParse.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/TimeSource.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/TimeZone.h"

namespace engine {

namespace {

constexpr const char* kBadDateTime = "String was not recognized as a valid DateTime.";
constexpr const char* kBadDayOfWeek =
    "String was not recognized as a valid DateTime because the day of week was incorrect.";
constexpr const char* kDateOutOfRange = "The DateTime represented by the string is out of range.";
constexpr const char* kBadTimeSpan = "String was not recognized as a valid TimeSpan.";
constexpr const char* kTimeSpanOverflow =
    "The TimeSpan could not be parsed because at least one of the numeric components is out of range or "
    "contains "
    "too many digits.";
constexpr std::int64_t kMaxZoneTicks = 14 * TicksPerHour;

enum class Failure { None, Format, DayOfWeek, OutOfRange, Overflow };

void CheckStyles(DateTimeStyles styles) {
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

// What a text said, before it becomes a value; -1 is "not given".
struct Parsed {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  std::int64_t fraction = -1;  // ticks within the second
  int dayOfWeek = -1;
  enum Mark { NoMark, Am, Pm } mark = NoMark;
  bool hour12 = false;
  bool twoDigitYear = false;
  bool hasZone = false;
  bool zoneIsZ = false;
  std::int64_t zoneTicks = 0;
};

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
  return year >= 100 ? year : (year > 29 ? 1900 : 2000) + year;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int MonthLength(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Cursor over the input text.
struct Scanner {
  std::string_view s;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= s.size(); }
  char Byte() const { return pos < s.size() ? s[pos] : '\0'; }
  char32_t Peek() const {
    if (AtEnd()) return 0;
    std::size_t n = pos;
    return text::DecodeUtf8(s, n);
  }
  bool Eat(char c) {
    if (Byte() != c || AtEnd()) return false;
    ++pos;
    return true;
  }
  bool Eat(std::string_view word) {
    if (word.empty() || s.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
  }
  bool SkipWhite() {
    const std::size_t from = pos;
    while (!AtEnd()) {
      std::size_t n = pos;
      if (!text::IsWhiteSpace(text::DecodeUtf8(s, n))) break;
      pos = n;
    }
    return pos > from;
  }
  // Between min and max ASCII digits.
  bool Digits(int minDigits, int maxDigits, int& value, int* count = nullptr) {
    const std::size_t from = pos;
    value = 0;
    while (!AtEnd() && static_cast<int>(pos - from) < maxDigits &&
           text::IsAsciiDigit(static_cast<unsigned char>(s[pos])))
      value = value * 10 + (s[pos++] - '0');
    const int n = static_cast<int>(pos - from);
    if (count) *count = n;
    if (n < minDigits) {
      pos = from;
      return false;
    }
    return true;
  }
  // Bytes of the longest name the text continues with, ignoring case; its index in `index`.
  std::size_t MatchName(const std::string* names, std::size_t count, int& index, bool wholeWord) const {
    std::size_t best = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t n = MatchWord(names[k], wholeWord);
      if (n > best) {
        best = n;
        index = static_cast<int>(k);
      }
    }
    return best;
  }
  std::size_t MatchWord(std::string_view word, bool wholeWord) const {
    if (word.empty()) return 0;
    std::size_t i = pos, j = 0;
    while (j < word.size()) {
      if (i >= s.size()) return 0;
      if (text::ToUpperInvariant(text::DecodeUtf8(s, i)) != text::ToUpperInvariant(text::DecodeUtf8(word, j)))
        return 0;
    }
    if (wholeWord && i < s.size()) {
      std::size_t n = i;
      if (text::IsLetter(text::DecodeUtf8(s, n))) return 0;
    }
    return i - pos;
  }
};

// "±h", "±hh", "±hh:mm", "±hhmm": every offset spelling that a "zzz" field accepts; `len` is the count
// of 'z'.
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
  ticks = (hours * TicksPerHour + minutes * TicksPerMinute) * (negative ? -1 : 1);
  return true;
}

// The current date for a text that gives no date: today in the text's zone, else local today.
void DefaultDate(Parsed& p, DateTimeStyles styles) {
  if (p.year != -1 && p.month != -1 && p.day != -1) return;
  const auto today = [&] {
    const DateTime utc = DateTime::UtcNow();
    const std::int64_t inZone = utc.Ticks() + p.zoneTicks;
    if (p.hasZone && inZone >= 0 && inZone <= DateTime::MaxTicks) return DateTime(inZone);
    return utc.ToLocalTime();
  };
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
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.zoneIsZ) {
    out = DateTime(ticks, DateTimeKind::Utc);
    return Failure::None;
  }
  const std::int64_t utc = ticks - zone;
  if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) {
    if (utc < 0 || utc > DateTime::MaxTicks) return Failure::OutOfRange;
    out = DateTime(utc, DateTimeKind::Utc);
    return Failure::None;
  }
  std::int64_t local;
  if (utc < 0 || utc > DateTime::MaxTicks)
    local = utc + TimeSource::Get().LocalOffsetTicks(ticks);
  else
    local = utc + TimeSource::Get().LocalOffsetTicks(utc);
  if (local < 0 || local > DateTime::MaxTicks) return Failure::OutOfRange;
  out = DateTime(local, DateTimeKind::Local);
  return Failure::None;
}

Failure Finish(Parsed p, DateTimeStyles styles, DateTime& out) {
  if (p.twoDigitYear && p.year != -1) p.year = FourDigitYear(p.year);
  if (p.hour12) {
    // A 12-hour clock without a designator reads as AM.
    if (p.hour < 0) p.hour = 0;
    if (p.hour > 12) return Failure::Format;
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
  if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
      p.day > MonthLength(p.year, p.month) || hour > 23 || minute > 59 || second > 59)
    return Failure::Format;
  const DateTime date(p.year, p.month, p.day, hour, minute, second);
  if (p.dayOfWeek != -1 && static_cast<int>(date.DayOfWeek()) != p.dayOfWeek) return Failure::DayOfWeek;
  const std::int64_t ticks = date.Ticks() + (p.fraction < 0 ? 0 : p.fraction);
  if (ticks > DateTime::MaxTicks) return Failure::OutOfRange;
  return ApplyZone(p, ticks, styles, out);
}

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
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < s.size();) {
      if (!text::IsWhiteSpace(text::DecodeUtf8(s, pos))) keep = pos;
    }
    s = s.substr(0, keep);
  }
  return s;
}

// ---- exact parse ----

struct ExactContext {
  const CultureInfo& culture;
  bool innerWhite;
};

// One format token at format[i] (a '%' prefix already taken off); `len` receives the format bytes used.
bool ParseToken(Scanner& in, std::string_view format, std::size_t i, bool single, const ExactContext& ctx,
                Parsed& p, std::size_t& len) {
  const CultureInfo& c = ctx.culture;
  const char ch = format[i];
  len = single ? 1 : FormatFieldWidth(format, i);
  int v = 0;
  switch (ch) {
    case 'y':
      if (len <= 2) {
        p.twoDigitYear = true;
        if (!in.Digits(len == 1 ? 1 : 2, 2, v)) return false;
      } else if (!in.Digits(static_cast<int>(len), static_cast<int>(len), v)) {
        return false;
      }
      return Assign(p.year, v);
    case 'M':
      if (len <= 2) {
        if (!in.Digits(len == 1 ? 1 : 2, 2, v)) return false;
        return Assign(p.month, v);
      } else {
        int index = -1;
        std::size_t n = 0;
        if (len == 3) {
          n = in.MatchName(c.abbreviatedMonthNames.data(), 12, index, false);
        } else {
          n = in.MatchName(c.monthNames.data(), 12, index, false);
          int genitive = -1;
          const std::size_t g = in.MatchName(c.monthGenitiveNames.data(), 12, genitive, false);
          if (g > n) {
            n = g;
            index = genitive;
          }
        }
        if (n == 0) return false;
        in.pos += n;
        return Assign(p.month, index + 1);
      }
    case 'd':
      if (len <= 2) {
        if (!in.Digits(len == 1 ? 1 : 2, 2, v)) return false;
        return Assign(p.day, v);
      } else {
        int index = -1;
        const std::size_t n =
            in.MatchName(len == 3 ? c.abbreviatedDayNames.data() : c.dayNames.data(), 7, index, false);
        if (n == 0) return false;
        in.pos += n;
        return Assign(p.dayOfWeek, index);
      }
    case 'h':
    case 'H':
      if (!in.Digits(len < 2 ? 1 : 2, 2, v)) return false;
      if (ch == 'h') p.hour12 = true;
      return Assign(p.hour, v);
    case 'm':
      if (!in.Digits(len < 2 ? 1 : 2, 2, v)) return false;
      return Assign(p.minute, v);
    case 's':
      if (!in.Digits(len < 2 ? 1 : 2, 2, v)) return false;
      return Assign(p.second, v);
    case 'f':
    case 'F': {
      if (len > 7) return false;
      int count = 0;
      in.Digits(0, static_cast<int>(len), v, &count);
      if (ch == 'f' && count < static_cast<int>(len)) return false;
      static constexpr std::int64_t kScale[] = {0, 1000000, 100000, 10000, 1000, 100, 10, 1};
      const std::int64_t ticks = count == 0 ? 0 : v * kScale[count];
      if (p.fraction != -1 && p.fraction != ticks) return false;
      p.fraction = ticks;
      return true;
    }
    case 't': {
      const std::string* marks[] = {&c.amDesignator, &c.pmDesignator};
      for (int k = 0; k < 2; ++k) {
        const std::string& m = *marks[k];
        if (m.empty()) continue;
        const std::string_view want =
            len == 1 ? std::string_view(m).substr(0, text::Utf8CharLength(m, 0)) : std::string_view(m);
        if (const std::size_t n = in.MatchWord(want, false)) {
          in.pos += n;
          p.mark = k == 0 ? Parsed::Am : Parsed::Pm;
          return true;
        }
      }
      return c.amDesignator.empty() || c.pmDesignator.empty();
    }
    case 'z': {
      std::int64_t ticks = 0;
      return ZoneOffset(in, len, ticks) && SetZone(p, ticks);
    }
    case 'Z': {
      // The UTC marker: "Z" or "GMT" in any letter case and not run on into a word; it agrees only with
      // a zero offset given elsewhere.
      len = 1;
      if (p.hasZone && p.zoneTicks != 0) return false;
      std::size_t n = in.MatchWord("GMT", true);
      if (n == 0) n = in.MatchWord("Z", true);
      if (n == 0) return false;
      in.pos += n;
      p.zoneIsZ = true;
      return SetZone(p, 0);
    }
    case 'K':
      len = 1;
      if (in.Eat('Z')) {
        p.zoneIsZ = true;
        return SetZone(p, 0);
      }
      if (in.Byte() == '+' || in.Byte() == '-') {
        std::int64_t ticks = 0;
        return ZoneOffset(in, 3, ticks) && SetZone(p, ticks);
      }
      return true;
    case ':':
      len = 1;
      return in.Eat(':') || in.Eat(c.timeSeparator);
    case '/':
      len = 1;
      return in.Eat('/') || in.Eat(c.dateSeparator);
    case '\'':
    case '"': {
      std::size_t k = i + 1;
      std::string literal;
      for (;; ++k) {
        if (k >= format.size()) return false;
        if (format[k] == ch) break;
        if (format[k] == '\\') {
          if (++k >= format.size()) return false;
        }
        literal += format[k];
      }
      len = k + 1 - i;
      for (const char lc : literal) {
        if (lc == ' ' && ctx.innerWhite)
          in.SkipWhite();
        else if (!in.Eat(lc))
          return false;
      }
      return true;
    }
    case '\\':
      if (i + 1 >= format.size()) return false;
      len = 1 + text::Utf8CharLength(format, i + 1);
      return in.Eat(format.substr(i + 1, len - 1));
    case '.':
      len = 1;
      if (in.Eat('.')) return true;
      // ".F" with no point in the text: the optional fraction is absent.
      if (i + 1 < format.size() && format[i + 1] == 'F') {
        len = 1 + FormatFieldWidth(format, i + 1);
        return true;
      }
      return false;
    case ' ':
      len = 1;
      return ctx.innerWhite || in.Eat(' ');
    default:
      len = 1;
      if (!single && format.substr(i, 3) == "GMT") {
        len = 3;
        return in.Eat(std::string_view("GMT")) && SetZone(p, 0);
      }
      return in.Eat(ch);
  }
}

Failure ParseExactCore(std::string_view text, std::string_view format, const CultureInfo& culture,
                       DateTimeStyles styles, DateTime& out) {
  CheckStyles(styles);
  if (format.empty()) return Failure::Format;
  const CultureInfo* c = &culture;
  std::string expanded;
  Parsed p;
  if (format.size() == 1) {
    const CultureInfo& inv = CultureInfo::Invariant();
    switch (format[0]) {
      case 'd':
        expanded = c->shortDatePattern;
        break;
      case 'D':
        expanded = c->longDatePattern;
        break;
      case 'f':
        expanded = c->longDatePattern + " " + c->shortTimePattern;
        break;
      case 'F':
        expanded = c->longDatePattern + " " + c->longTimePattern;
        break;
      case 'g':
        expanded = c->shortDatePattern + " " + c->shortTimePattern;
        break;
      case 'G':
        expanded = c->shortDatePattern + " " + c->longTimePattern;
        break;
      case 't':
        expanded = c->shortTimePattern;
        break;
      case 'T':
        expanded = c->longTimePattern;
        break;
      case 'o':
      case 'O':
        expanded = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        c = &inv;
        break;
      case 'r':
      case 'R':
        expanded = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        c = &inv;
        break;
      case 's':
        expanded = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        c = &inv;
        break;
      case 'u':
        expanded = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        c = &inv;
        break;
      case 'U':
        expanded = c->longDatePattern + " " + c->longTimePattern;
        SetZone(p, 0);
        break;
      default:
        return Failure::Format;
    }
    format = expanded;
  }
  text = TrimWhite(text, HasStyle(styles, DateTimeStyles::AllowLeadingWhite),
                   HasStyle(styles, DateTimeStyles::AllowTrailingWhite));
  const ExactContext ctx{*c, HasStyle(styles, DateTimeStyles::AllowInnerWhite)};
  Scanner in{text};
  for (std::size_t i = 0; i < format.size();) {
    if (ctx.innerWhite) in.SkipWhite();
    std::size_t len = 0;
    if (format[i] == '%') {
      if (i + 1 >= format.size() || format[i + 1] == '%') return Failure::Format;
      if (!ParseToken(in, format, i + 1, true, ctx, p, len)) return Failure::Format;
      len += 1;
    } else if (!ParseToken(in, format, i, false, ctx, p, len)) {
      return Failure::Format;
    }
    i += len;
  }
  if (ctx.innerWhite) in.SkipWhite();
  if (!in.AtEnd()) return Failure::Format;
  return Finish(p, styles, out);
}

// ---- general parse ----

struct Words {
  const CultureInfo& culture;
  const CultureInfo& english;
  std::vector<std::string> dateWords;  // literal words of the long date pattern ("de", "г.")
};

std::vector<std::string> DateWords(const CultureInfo& c) {
  std::vector<std::string> words;
  const std::string& pattern = c.longDatePattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '\'') continue;
    const std::size_t close = pattern.find('\'', i + 1);
    if (close == std::string::npos) break;
    std::string literal = pattern.substr(i + 1, close - i - 1);
    std::size_t from = 0;
    while (from < literal.size()) {
      const std::size_t space = literal.find(' ', from);
      const std::string word =
          literal.substr(from, space == std::string::npos ? std::string::npos : space - from);
      if (!word.empty()) words.push_back(word);
      if (space == std::string::npos) break;
      from = space + 1;
    }
    i = close;
  }
  return words;
}

// Month by any of its names; 1..12 or 0.
int MonthName(Scanner& in, const Words& w) {
  int best = 0;
  std::size_t bestLen = 0;
  for (const CultureInfo* c : {&w.culture, &w.english}) {
    for (const auto* names : {&c->monthNames, &c->monthGenitiveNames, &c->abbreviatedMonthNames}) {
      int index = -1;
      const std::size_t n = in.MatchName(names->data(), 12, index, true);
      if (n > bestLen) {
        bestLen = n;
        best = index + 1;
      }
    }
  }
  in.pos += bestLen;
  if (best != 0) in.Eat('.');
  return best;
}

int DayName(Scanner& in, const Words& w) {
  int best = -1;
  std::size_t bestLen = 0;
  for (const CultureInfo* c : {&w.culture, &w.english}) {
    for (const auto* names : {&c->dayNames, &c->abbreviatedDayNames}) {
      int index = -1;
      const std::size_t n = in.MatchName(names->data(), 7, index, true);
      if (n > bestLen) {
        bestLen = n;
        best = index;
      }
    }
  }
  in.pos += bestLen;
  return best;
}

// White space, single punctuation marks and the culture's date words between date parts.
void SkipFiller(Scanner& in, const Words& w) {
  for (;;) {
    if (in.SkipWhite()) continue;
    const char b = in.Byte();
    if (!in.AtEnd() && (b == ',' || b == '.' || b == '-' || b == '/')) {
      ++in.pos;
      continue;
    }
    bool word = false;
    for (const auto& dw : w.dateWords) {
      if (const std::size_t n = in.MatchWord(dw, true)) {
        in.pos += n;
        word = true;
        break;
      }
    }
    if (!word) return;
  }
}

// Order of day, month and year in the culture's short date: "dmy", "mdy" or "ymd".
std::string DateOrder(const CultureInfo& c) {
  std::string order;
  bool quoted = false;
  for (const char ch : c.shortDatePattern) {
    if (ch == '\'') quoted = !quoted;
    if (quoted) continue;
    const char k = ch == 'd' ? 'd' : ch == 'M' ? 'm' : ch == 'y' ? 'y' : '\0';
    if (k && order.find(k) == std::string::npos) order += k;
  }
  return order.size() == 3 ? order : "mdy";
}

bool Year(Scanner& in, Parsed& p) {
  int v = 0, n = 0;
  if (!in.Digits(1, 4, v, &n)) return false;
  if (text::IsAsciiDigit(static_cast<unsigned char>(in.Byte())) && !in.AtEnd()) return false;
  p.year = n <= 2 ? FourDigitYear(v) : v;
  return true;
}

bool NumericDate(Scanner& in, const Words& w, Parsed& p) {
  const std::size_t start = in.pos;
  int n[3] = {0, 0, 0}, width[3] = {0, 0, 0};
  std::string_view sep;
  for (int k = 0; k < 3; ++k) {
    if (!in.Digits(1, 4, n[k], &width[k]) || text::IsAsciiDigit(static_cast<unsigned char>(in.Byte()))) {
      in.pos = start;
      return false;
    }
    if (k == 2) break;
    std::string_view here;
    for (std::string_view candidate : {std::string_view(w.culture.dateSeparator), std::string_view("/"),
                                       std::string_view("-"), std::string_view(".")}) {
      if (!candidate.empty() && in.s.substr(in.pos, candidate.size()) == candidate) {
        here = candidate;
        break;
      }
    }
    if (here.empty() || (k == 1 && here != sep)) {
      in.pos = start;
      return false;
    }
    sep = here;
    in.pos += here.size();
  }
  const std::string order = width[0] > 2 ? "ymd" : DateOrder(w.culture);
  for (int k = 0; k < 3; ++k) {
    const char part = order[k];
    if (part == 'y') {
      p.year = width[k] <= 2 ? FourDigitYear(n[k]) : n[k];
    } else if (width[k] > 2) {
      in.pos = start;
      return false;
    } else if (part == 'm') {
      p.month = n[k];
    } else {
      p.day = n[k];
    }
  }
  return true;
}

bool NamedDate(Scanner& in, const Words& w, Parsed& p) {
  const std::size_t start = in.pos;
  int day = 0, month = 0;
  bool ok;
  if (in.Digits(1, 2, day)) {
    // Day first: "26 December 2026", "26. Dezember 2026", "26 de diciembre de 2026".
    SkipFiller(in, w);
    ok = (month = MonthName(in, w)) != 0;
  } else {
    // Month first: "December 26, 2026".
    ok = (month = MonthName(in, w)) != 0;
    if (ok) {
      SkipFiller(in, w);
      ok = in.Digits(1, 2, day);
    }
  }
  if (ok) {
    SkipFiller(in, w);
    ok = Year(in, p);
  }
  if (!ok) {
    in.pos = start;
    return false;
  }
  p.month = month;
  p.day = day;
  return true;
}

Parsed::Mark Designator(Scanner& in, const Words& w) {
  std::size_t best = 0;
  Parsed::Mark mark = Parsed::NoMark;
  for (const CultureInfo* c : {&w.culture, &w.english}) {
    const std::string* marks[] = {&c->amDesignator, &c->pmDesignator};
    for (int k = 0; k < 2; ++k) {
      const std::size_t n = in.MatchWord(*marks[k], true);
      if (n > best) {
        best = n;
        mark = k == 0 ? Parsed::Am : Parsed::Pm;
      }
    }
  }
  in.pos += best;
  return mark;
}

// The fraction after the decimal mark, rounded to ticks half to even.
bool Fraction(Scanner& in, Parsed& p) {
  const std::size_t from = in.pos;
  std::int64_t ticks = 0;
  int digits = 0, roundDigit = 0;
  bool sticky = false;  // a non-zero digit after the rounding digit
  while (!in.AtEnd() && text::IsAsciiDigit(static_cast<unsigned char>(in.Byte()))) {
    const int d = in.s[in.pos++] - '0';
    if (digits < 7)
      ticks = ticks * 10 + d;
    else if (digits == 7)
      roundDigit = d;
    else
      sticky = sticky || d != 0;
    ++digits;
  }
  if (in.pos == from) return false;
  for (int k = digits; k < 7; ++k) ticks *= 10;
  if (roundDigit > 5 || (roundDigit == 5 && (sticky || ticks % 2 == 1))) ++ticks;
  p.fraction = ticks;  // ten million ticks carry into the seconds when the date is built
  return true;
}

bool Time(Scanner& in, const Words& w, Parsed& p) {
  const std::size_t start = in.pos;
  int hour = 0, minute = -1, second = -1;
  if (!in.Digits(1, 2, hour)) return false;
  const auto timeSep = [&] { return in.Eat(':') || in.Eat(w.culture.timeSeparator); };
  if (timeSep()) {
    if (!in.Digits(1, 2, minute)) {
      in.pos = start;
      return false;
    }
    const std::size_t beforeSeconds = in.pos;
    if (timeSep()) {
      if (!in.Digits(1, 2, second)) {
        in.pos = beforeSeconds;
      } else {
        const std::size_t beforeFraction = in.pos;
        if ((in.Eat('.') || in.Eat(w.culture.numberDecimalSeparator)) && !Fraction(in, p))
          in.pos = beforeFraction;
      }
    }
  }
  const std::size_t beforeMark = in.pos;
  in.SkipWhite();
  const Parsed::Mark mark = Designator(in, w);
  if (mark == Parsed::NoMark) {
    in.pos = beforeMark;
    if (minute == -1) {  // a lone number is no time
      in.pos = start;
      return false;
    }
  }
  p.hour = hour;
  p.minute = minute < 0 ? 0 : minute;
  p.second = second < 0 ? 0 : second;
  p.mark = mark;
  // A designator after an hour past 12 only has to agree with it ("17:15 PM" is 17:15, "17:15 AM" fails).
  p.hour12 = mark != Parsed::NoMark && hour <= 12;
  return true;
}

bool Zone(Scanner& in, Parsed& p) {
  const std::size_t start = in.pos;
  in.SkipWhite();
  if (in.Eat('Z')) {
    p.zoneIsZ = true;
    return SetZone(p, 0);
  }
  bool named = false;
  if (in.Eat(std::string_view("GMT")) || in.Eat(std::string_view("UTC"))) named = true;
  if (in.Byte() == '+' || in.Byte() == '-') {
    const std::size_t signAt = in.pos;
    std::int64_t ticks = 0;
    if (ZoneOffset(in, 3, ticks) || (in.pos = signAt, ZoneOffset(in, 1, ticks))) return SetZone(p, ticks);
    in.pos = signAt;
  }
  if (named) {
    p.zoneIsZ = true;
    return SetZone(p, 0);
  }
  in.pos = start;
  return false;
}

Failure ParseGeneralCore(std::string_view text, const CultureInfo& culture, DateTimeStyles styles,
                         DateTime& out) {
  CheckStyles(styles);
  const Words w{culture, CultureInfo::Invariant(), DateWords(culture)};
  Scanner in{TrimWhite(text, true, true)};
  if (in.AtEnd()) return Failure::Format;
  Parsed p;
  const int dow = DayName(in, w);
  if (dow >= 0) {
    p.dayOfWeek = dow;
    in.Eat(',') || in.Eat('.');
    in.SkipWhite();
  }
  const bool hasDate = NumericDate(in, w, p) || NamedDate(in, w, p);
  if (hasDate) {
    SkipFiller(in, w);  // "2026 г."
    const std::size_t afterDate = in.pos;
    bool timeOk = false;
    if (in.Eat('T')) {
      timeOk = Time(in, w, p);
    } else {
      in.SkipWhite();
      in.Eat(',');
      in.SkipWhite();
      timeOk = !in.AtEnd() && Time(in, w, p);
    }
    if (!timeOk) {
      in.pos = afterDate;
      p.hour = p.minute = p.second = -1;
      p.fraction = -1;
      p.mark = Parsed::NoMark;
      p.hour12 = false;
    }
  } else if (!Time(in, w, p)) {
    return Failure::Format;
  }
  Zone(in, p);
  in.SkipWhite();
  if (!in.AtEnd()) return Failure::Format;
  return Finish(p, styles, out);
}

// ---- durations ----

struct SpanToken {
  bool number;
  char sep;  // ':' or '.' (the decimal mark reads as '.')
  std::string digits;
};

Failure ParseSpanCore(std::string_view text, const CultureInfo& culture, bool constant, TimeSpan& out) {
  Scanner in{TrimWhite(text, true, true)};
  const bool negative = in.Eat('-');
  std::vector<SpanToken> tokens;
  std::string shape;
  while (!in.AtEnd()) {
    if (text::IsAsciiDigit(static_cast<unsigned char>(in.Byte()))) {
      SpanToken t{true, 0, {}};
      while (!in.AtEnd() && text::IsAsciiDigit(static_cast<unsigned char>(in.Byte())))
        t.digits += in.s[in.pos++];
      tokens.push_back(std::move(t));
      shape += 'N';
    } else if (in.Eat(':')) {
      tokens.push_back({false, ':', {}});
      shape += ':';
    } else if (in.Eat('.') || (!constant && culture.numberDecimalSeparator != "." &&
                               in.Eat(culture.numberDecimalSeparator))) {
      tokens.push_back({false, '.', {}});
      shape += '.';
    } else {
      return Failure::Format;
    }
  }
  // Which numbers are days, hours, minutes, seconds and fraction, by the shape of the text.
  struct Shape {
    const char* text;
    const char* parts;
    bool general;
  };
  static constexpr Shape kShapes[] = {
      {"N", "d", false},          {"N:N", "hm", false},          {"N:N:N", "hms", false},
      {"N:N:N.N", "hmsf", false}, {"N:N:.N", "hmf", false},      {"N.N:N", "dhm", false},
      {"N.N:N:N", "dhms", false}, {"N.N:N:N.N", "dhmsf", false}, {"N.N:N:.N", "dhmf", false},
      {"N:N:N:N", "dhms", true},  {"N:N:N:N.N", "dhmsf", true},
  };
  const char* parts = nullptr;
  for (const Shape& s : kShapes)
    if (shape == s.text && (!s.general || !constant)) parts = s.parts;
  if (!parts) return Failure::Format;
  __int128 ticks = 0;
  std::size_t k = 0;
  for (const SpanToken& t : tokens) {
    if (!t.number) continue;
    const char part = parts[k++];
    if (part == 'f') {
      if (t.digits.size() > 7) return Failure::Overflow;
      std::int64_t f = std::stoll(t.digits);
      for (std::size_t z = t.digits.size(); z < 7; ++z) f *= 10;
      ticks += f;
      continue;
    }
    if (t.digits.size() > 10) return Failure::Overflow;
    const std::int64_t v = std::stoll(t.digits);
    switch (part) {
      case 'd':
        if (v > 10'675'199) return Failure::Overflow;
        ticks += static_cast<__int128>(v) * TicksPerDay;
        break;
      case 'h':
        if (v > 23) return Failure::Overflow;
        ticks += v * TicksPerHour;
        break;
      case 'm':
        if (v > 59) return Failure::Overflow;
        ticks += v * TicksPerMinute;
        break;
      default:
        if (v > 59) return Failure::Overflow;
        ticks += v * TicksPerSecond;
        break;
    }
  }
  if (negative) ticks = -ticks;
  if (ticks > INT64_MAX || ticks < INT64_MIN) return Failure::Overflow;
  out = TimeSpan(static_cast<std::int64_t>(ticks));
  return Failure::None;
}

[[noreturn]] void ThrowSpan(Failure f) {
  if (f == Failure::Overflow) throw OverflowError(kTimeSpanOverflow);
  throw FormatError(kBadTimeSpan);
}

bool ConstantSpanFormat(std::string_view format) {
  return format == "c" || format == "t" || format == "T";
}

}  // namespace

DateTime ParseExactDateTime(std::string_view text, std::string_view format, const CultureInfo& culture,
                            DateTimeStyles styles) {
  DateTime out;
  if (const Failure f = ParseExactCore(text, format, culture, styles, out); f != Failure::None) Throw(f);
  return out;
}

std::optional<DateTime> TryParseExactDateTime(std::string_view text, std::string_view format,
                                              const CultureInfo& culture, DateTimeStyles styles) {
  DateTime out;
  if (ParseExactCore(text, format, culture, styles, out) != Failure::None) return std::nullopt;
  return out;
}

DateTime ParseDateTime(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
  DateTime out;
  if (const Failure f = ParseGeneralCore(text, culture, styles, out); f != Failure::None) Throw(f);
  return out;
}

std::optional<DateTime> TryParseDateTime(std::string_view text, const CultureInfo& culture,
                                         DateTimeStyles styles) {
  DateTime out;
  if (ParseGeneralCore(text, culture, styles, out) != Failure::None) return std::nullopt;
  return out;
}

bool TryParseDateTimeAnyCulture(std::string_view text, DateTime& result, bool convertToUtc) {
  if (auto value = TryParseDateTime(text, CultureInfo::Invariant(), DateTimeStyles::AdjustToUniversal)) {
    result = *value;
    return true;
  }
  const std::string shown(text);
  Log::Warning("DateTime: " + shown + " format is culture specific!");
  for (const CultureInfo* culture : CultureInfo::All()) {
    auto value = TryParseDateTime(text, *culture);
    if (!value) continue;
    result = convertToUtc ? value->ToUniversalTime() : *value;
    Log::Info("DateTime: " + shown + " parsed with culture " + culture->englishName + ": " +
              FormatDateTime(result, "u", CultureInfo::Invariant()) + "!");
    return true;
  }
  result = DateTime::MinValue();
  return false;
}

TimeSpan ParseTimeSpan(std::string_view text, const CultureInfo& culture) {
  TimeSpan out;
  if (const Failure f = ParseSpanCore(text, culture, false, out); f != Failure::None) ThrowSpan(f);
  return out;
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text, const CultureInfo& culture) {
  TimeSpan out;
  if (ParseSpanCore(text, culture, false, out) != Failure::None) return std::nullopt;
  return out;
}

TimeSpan ParseExactTimeSpan(std::string_view text, std::string_view format, const CultureInfo& culture) {
  const bool constant = ConstantSpanFormat(format);
  if (!constant && format != "g" && format != "G")
    throw FormatError("Input string was not in a correct format.");
  TimeSpan out;
  if (const Failure f = ParseSpanCore(text, culture, constant, out); f != Failure::None) ThrowSpan(f);
  return out;
}

std::optional<TimeSpan> TryParseExactTimeSpan(std::string_view text, std::string_view format,
                                              const CultureInfo& culture) {
  const bool constant = ConstantSpanFormat(format);
  if (!constant && format != "g" && format != "G") return std::nullopt;
  TimeSpan out;
  if (ParseSpanCore(text, culture, constant, out) != Failure::None) return std::nullopt;
  return out;
}

}  // namespace engine
