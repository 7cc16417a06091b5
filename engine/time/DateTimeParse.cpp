/*
 * Reads a date and time of free layout by trying the possible shapes in a fixed order: a day name,
 * a numeric or a named date, a time, a zone. The helpers share one Scanner, whose position moves
 * over the text they take, and one Parsed record, which they fill. A shape that does not fit puts
 * the position back, so the next one starts from the same place. Once the whole text is used up,
 * Finish checks the fields, fills in defaults and applies the styles. The public functions differ
 * in how they report a Failure: by exception, or by an empty result.
 */
#include "engine/time/DateTimeParse.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeScanner.h"

namespace engine {

namespace datetime_parse {
namespace {

// The cultures are held by reference and must outlive this. Names and designators are looked up in
// both, `culture` first, so English texts are read under any culture.
struct Words {
  const CultureInfo& culture;
  const CultureInfo& english;
  std::vector<std::string> dateWords;  // literal words of the long date pattern ("de", "г.")
};

// Takes only the quoted parts of the pattern and splits them at blanks: "d 'de' MMMM 'de' yyyy"
// gives "de" twice, which does no harm as SkipFiller stops at the first match. An unclosed quote
// ends the scan and keeps the words found so far.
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
      // Two blanks in a row, or a blank at the start of the literal, would otherwise yield an
      // empty word.
      if (!word.empty()) words.push_back(word);
      if (space == std::string::npos) break;
      from = space + 1;
    }
    // The loop's own step then passes the closing quote, which would else be taken for an opening
    // one.
    i = close;
  }
  return words;
}

// Month by any of its names; 1..12 or 0.
int MonthName(Scanner& in, const Words& w) {
  int best = 0;
  std::size_t bestLen = 0;
  // The longest match over all lists wins, so "December" is not cut short at "Dec". The comparison
  // is strict: on equal length the earlier list stays, which favours the culture's own names over
  // the English ones.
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
  // The dot of an abbreviation ("Dez.") belongs to the name, but is taken only when a month was
  // found.
  if (best != 0) in.Eat('.');
  return best;
}

// Works as MonthName does, but returns the index from 0, the numbering Finish compares with the
// date's DayOfWeek, or -1 with the position unmoved.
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
  // Each pass takes one item and starts over, so blanks, marks and words may come in any mix. The
  // first pass that takes nothing ends the loop.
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
  // Only the first of each letter counts, and quoted text is passed over, so the "d" in 'de' is
  // not a day: "dd.MM.yyyy" gives "dmy". A pattern that lacks one of the three parts falls back to
  // "mdy".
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

// Reads one to four digits; a fifth makes it fail instead of leaving half a number behind. One or
// two digits get a century ("26" is 2026, "45" is 1945). `p` is written only on success, but the
// position may have moved on failure, so NamedDate restores it.
bool Year(Scanner& in, Parsed& p) {
  int v = 0, n = 0;
  if (!in.Digits(1, 4, v, &n)) return false;
  if (text::IsAsciiDigit(static_cast<unsigned char>(in.Byte())) && !in.AtEnd()) return false;
  p.year = n <= 2 ? FourDigitYear(v) : v;
  return true;
}

// Wants three numbers with the same separator between them. The widths are kept beside the values
// because they tell a year from a day or month.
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
      // The culture's separator is tried first. An empty one must be passed over, since it would
      // match at any position.
      if (!candidate.empty() && in.s.substr(in.pos, candidate.size()) == candidate) {
        here = candidate;
        break;
      }
    }
    // The second separator has to repeat the first: "26.12/2026" is refused.
    if (here.empty() || (k == 1 && here != sep)) {
      in.pos = start;
      return false;
    }
    sep = here;
    in.pos += here.size();
  }
  // A first number of three or four digits can only be a year, so "2026-12-26" reads the same in
  // every culture. Otherwise the culture decides: "05/06/2026" is 5 June for "dmy" and May 6 for
  // "mdy".
  const std::string order = width[0] > 2 ? "ymd" : DateOrder(w.culture);
  for (int k = 0; k < 3; ++k) {
    const char part = order[k];
    if (part == 'y') {
      p.year = width[k] <= 2 ? FourDigitYear(n[k]) : n[k];
    } else if (width[k] > 2) {
      // A day or month has at most two digits, so "12/2026/26" is no numeric date.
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

// Day and month stay in locals until the year is read as well, so a failed attempt leaves `p` as
// it was for the time-only attempt that follows.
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

// The longest designator wins, and on equal length the culture's comes before the English one. A
// match of length zero never counts, so a culture with empty designators yields NoMark.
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
  // Seven digits make the ticks, the eighth rounds and later ones only break a tie. ".12345675"
  // has an odd 1234567 before the 5 and becomes 1234568; ".12345665" stays at the even 1234566,
  // while ".123456651" goes up to 1234567.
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
  // Short fractions are scaled up to ticks: ".5" becomes 5000000.
  for (int k = digits; k < 7; ++k) ticks *= 10;
  if (roundDigit > 5 || (roundDigit == 5 && (sticky || ticks % 2 == 1))) ++ticks;
  p.fraction = ticks;  // ten million ticks carry into the seconds when the date is built
  return true;
}

// Minutes and seconds start at -1 so that "not given" differs from zero. Hour, minute, second and
// mark reach `p` only once the time is accepted.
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
        // A separator with no digits after it is not part of the time. It is handed back and left
        // for the caller, as is a decimal mark without digits below.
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
    // "10 AM" is a time, but "10" alone is not.
    if (minute == -1) {  // a lone number is no time
      in.pos = start;
      return false;
    }
  }
  // "10 PM" is stored as hour 10 with `hour12` set; Finish turns it into 22.
  p.hour = hour;
  p.minute = minute < 0 ? 0 : minute;
  p.second = second < 0 ? 0 : second;
  p.mark = mark;
  // A designator after an hour past 12 only has to agree with it ("17:15 PM" is 17:15, "17:15 AM" fails).
  p.hour12 = mark != Parsed::NoMark && hour <= 12;
  return true;
}

// Failing here is no error: the position goes back and the text simply has no zone.
bool Zone(Scanner& in, Parsed& p) {
  const std::size_t start = in.pos;
  in.SkipWhite();
  if (in.Eat('Z')) {
    p.zoneIsZ = true;
    return SetZone(p, 0);
  }
  bool named = false;
  // The name may be followed by an offset, which then counts: "GMT+03:00" is three hours ahead. A
  // name alone is offset zero.
  if (in.Eat(std::string_view("GMT")) || in.Eat(std::string_view("UTC"))) named = true;
  if (in.Byte() == '+' || in.Byte() == '-') {
    const std::size_t signAt = in.pos;
    std::int64_t ticks = 0;
    // Hours with minutes are tried first ("+03:00", "+0300"), then hours alone ("+3", "+03"). The
    // second try has to start again at the sign, since the first has already moved past it.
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
    // The short circuit takes at most one mark, a comma or a dot.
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
    // A date without a time is complete. Going back lets Zone see what follows the date, as in
    // "2026-12-26 Z", and the time fields return to their unset values.
    if (!timeOk) {
      in.pos = afterDate;
      p.hour = p.minute = p.second = -1;
      p.fraction = -1;
      p.mark = Parsed::NoMark;
      p.hour12 = false;
    }
  } else if (!Time(in, w, p)) {
    // Without a date the text must be a time. A day name read before it is still checked, against
    // the date that Finish fills in.
    return Failure::Format;
  }
  // The result can be ignored: anything that is not a zone stays unread and fails the end test
  // below.
  Zone(in, p);
  in.SkipWhite();
  if (!in.AtEnd()) return Failure::Format;
  return Finish(p, styles, out);
}

}  // namespace
}  // namespace datetime_parse

DateTime ParseDateTime(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
  using namespace datetime_parse;
  DateTime out;
  if (const Failure f = ParseGeneralCore(text, culture, styles, out); f != Failure::None) Throw(f);
  return out;
}

std::optional<DateTime> TryParseDateTime(std::string_view text, const CultureInfo& culture,
                                         DateTimeStyles styles) {
  using namespace datetime_parse;
  DateTime out;
  if (ParseGeneralCore(text, culture, styles, out) != Failure::None) return std::nullopt;
  return out;
}

// The first attempt ignores `convertToUtc`: a text with a zone comes back in UTC, one without
// keeps its clock time and is Unspecified.
bool TryParseDateTimeAnyCulture(std::string_view text, DateTime& result, bool convertToUtc) {
  if (auto value = TryParseDateTime(text, CultureInfo::Invariant(), DateTimeStyles::AdjustToUniversal)) {
    result = *value;
    return true;
  }
  const std::string shown(text);
  Log::Warning("DateTime: " + shown + " format is culture specific!");
  // The order of the table decides for texts that several cultures can read. "26.12.2026" needs a
  // culture that puts the day first, since there is no month 26.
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

}  // namespace engine
