/*
 * Matches a text against a format, which alone decides what has to come next. ParseExactCore turns
 * a standard letter into its pattern, trims the text as the styles allow and hands the format to
 * ParseToken piece by piece. ParseToken takes the matching text from the Scanner, stores the value
 * in the Parsed record and reports how many format bytes it used. There is no second try: the
 * first token that does not fit ends the parse. When format and text are both used up, Finish
 * builds the value.
 */
#include "engine/time/DateTimeParse.h"

#include <optional>
#include <string>

#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeScanner.h"

namespace engine {

namespace datetime_parse {
namespace {

// `culture` is the one in force for the format, which is the invariant one for the culture-free
// standard letters and not the caller's.
struct ExactContext {
  const CultureInfo& culture;
  bool innerWhite;
};

// One format token at format[i] (a '%' prefix already taken off); `len` receives the format bytes used.
bool ParseToken(Scanner& in, std::string_view format, std::size_t i, bool single, const ExactContext& ctx,
                Parsed& p, std::size_t& len) {
  const CultureInfo& c = ctx.culture;
  const char ch = format[i];
  // After '%' the field is one letter wide, whatever follows it. Cases that do not repeat set
  // `len` again.
  len = single ? 1 : FormatFieldWidth(format, i);
  int v = 0;
  switch (ch) {
    case 'y':
      // "y" takes one or two digits and "yy" exactly two; Finish then adds the century, so "26"
      // becomes 2026. From "yyy" on, the text needs exactly as many digits as the format has
      // letters, and the year is taken as written.
      if (len <= 2) {
        p.twoDigitYear = true;
        if (!in.Digits(len == 1 ? 1 : 2, 2, v)) return false;
      } else if (!in.Digits(static_cast<int>(len), static_cast<int>(len), v)) {
        return false;
      }
      // Assign refuses a second value that differs, so a format may name a field twice only if the
      // text agrees with itself.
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
          // The longer match wins, so a genitive that extends the plain name is taken whole and
          // leaves no letters behind for the next token.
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
      // With this flag Finish refuses hours over 12 and reads 12 without a designator as 0.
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
      // A tick is the seventh decimal place, so wider fields cannot be held.
      if (len > 7) return false;
      int count = 0;
      in.Digits(0, static_cast<int>(len), v, &count);
      // "fff" needs all three digits; "FFF" takes as many as there are, even none.
      if (ch == 'f' && count < static_cast<int>(len)) return false;
      static constexpr std::int64_t kScale[] = {0, 1000000, 100000, 10000, 1000, 100, 10, 1};
      // The factor depends on the digits read, not on the field's width: "125" gives 125 * 10000 =
      // 1250000 ticks, an eighth of a second.
      const std::int64_t ticks = count == 0 ? 0 : v * kScale[count];
      if (p.fraction != -1 && p.fraction != ticks) return false;
      p.fraction = ticks;
      return true;
    }
    case 't': {
      const std::string* marks[] = {&c.amDesignator, &c.pmDesignator};
      for (int k = 0; k < 2; ++k) {
        const std::string& m = *marks[k];
        // An empty designator has no text to match; the return after the loop deals with that
        // case.
        if (m.empty()) continue;
        // "t" compares only the first character, cut at its UTF-8 length so that a letter of
        // several bytes is not split.
        const std::string_view want =
            len == 1 ? std::string_view(m).substr(0, text::Utf8CharLength(m, 0)) : std::string_view(m);
        if (const std::size_t n = in.MatchWord(want, false)) {
          in.pos += n;
          p.mark = k == 0 ? Parsed::Am : Parsed::Pm;
          return true;
        }
      }
      // A culture that lacks a designator accepts a text without one, and the mark stays unset.
      // With both present, a text that has neither fails.
      return c.amDesignator.empty() || c.pmDesignator.empty();
    }
    case 'z': {
      std::int64_t ticks = 0;
      // The width goes through to ZoneOffset: "z" and "zz" read hours, "zzz" hours and minutes.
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
    // Accepts "Z", an offset with minutes, or nothing at all, in which case the value has no zone.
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
      // Only the same kind of quote closes the literal, so the other kind can stand inside it, and
      // a backslash takes the next byte as it is. A quote left open fails.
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
      // Both quotes count: for 'T' the closing one is at i + 2, which gives 3.
      len = k + 1 - i;
      for (const char lc : literal) {
        // When inner white space is allowed, a blank in the literal matches any run of it, even an
        // empty one.
        if (lc == ' ' && ctx.innerWhite)
          in.SkipWhite();
        else if (!in.Eat(lc))
          return false;
      }
      return true;
    }
    case '\\':
      if (i + 1 >= format.size()) return false;
      // The escaped character is taken whole: one of two bytes makes `len` 3.
      len = 1 + text::Utf8CharLength(format, i + 1);
      return in.Eat(format.substr(i + 1, len - 1));
    case '.':
      len = 1;
      if (in.Eat('.')) return true;
      // ".F" with no point in the text: the optional fraction is absent.
      if (i + 1 < format.size() && format[i + 1] == 'F') {
        // The point and its field are skipped together, so ".FFF" uses 4 format bytes and no text.
        len = 1 + FormatFieldWidth(format, i + 1);
        return true;
      }
      return false;
    case ' ':
      len = 1;
      return ctx.innerWhite || in.Eat(' ');
    default:
      len = 1;
      // Unquoted, these three letters set a zero offset. After '%' only a single letter is meant,
      // so the group is not looked for.
      if (!single && format.substr(i, 3) == "GMT") {
        len = 3;
        return in.Eat(std::string_view("GMT")) && SetZone(p, 0);
      }
      // Compares one byte per call; a literal character of several bytes is matched over several
      // tokens.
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
  // A single character is always a standard letter. A custom format of one field needs the '%'
  // form, such as "%d".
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
        // Quoted letters are plain text, here and in "u" below, and set no zone. Without an Assume
        // style the value therefore comes back as written, of kind Unspecified.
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
        // The pattern shows no zone, so the zero offset is recorded before the text is read.
        SetZone(p, 0);
        break;
      default:
        return Failure::Format;
    }
    // `format` now views `expanded`, which is declared outside the switch because it has to live
    // until the loop ends.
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
      // '%' needs a field letter after it; at the end of the format or doubled it is malformed.
      if (i + 1 >= format.size() || format[i + 1] == '%') return Failure::Format;
      if (!ParseToken(in, format, i + 1, true, ctx, p, len)) return Failure::Format;
      // Counts the '%' itself, which ParseToken did not see.
      len += 1;
    } else if (!ParseToken(in, format, i, false, ctx, p, len)) {
      return Failure::Format;
    }
    i += len;
  }
  if (ctx.innerWhite) in.SkipWhite();
  // Text left over after the last token is a failure, not ignored.
  if (!in.AtEnd()) return Failure::Format;
  return Finish(p, styles, out);
}

}  // namespace
}  // namespace datetime_parse

DateTime ParseExactDateTime(std::string_view text, std::string_view format, const CultureInfo& culture,
                            DateTimeStyles styles) {
  using namespace datetime_parse;
  DateTime out;
  if (const Failure f = ParseExactCore(text, format, culture, styles, out); f != Failure::None) Throw(f);
  return out;
}

std::optional<DateTime> TryParseExactDateTime(std::string_view text, std::string_view format,
                                              const CultureInfo& culture, DateTimeStyles styles) {
  using namespace datetime_parse;
  DateTime out;
  if (ParseExactCore(text, format, culture, styles, out) != Failure::None) return std::nullopt;
  return out;
}

}  // namespace engine
