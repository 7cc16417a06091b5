#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"
#include "engine/time/DateTimeParse.h"

// What the exact, the general and the duration parsers share: the cursor over the text, the fields a text
// gave, and the step that turns them into a value with its zone and kind.
namespace engine::datetime_parse {

constexpr const char* kTimeSpanOverflow =
    "The TimeSpan could not be parsed because at least one of the numeric components is out of range or "
    "contains "
    "too many digits.";

enum class Failure { None, Format, DayOfWeek, OutOfRange, Overflow };

// Throws ArgumentError for a style value that is undefined or combines styles that exclude each other.
void CheckStyles(DateTimeStyles styles);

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

// Sets `field`, or checks that it holds `value` already.
bool Assign(int& field, int value);
// Sets the zone, or checks that it is `ticks` already.
bool SetZone(Parsed& p, std::int64_t ticks);
// A two-digit year in the century the parsers read it in (up to 29 is 20xx, from 30 19xx).
int FourDigitYear(int year);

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
bool ZoneOffset(Scanner& in, std::size_t len, std::int64_t& ticks);

// The fields into a value: the 12-hour clock and its designator, the default date, the ranges, the day of the
// week, then the zone and styles (see DateTimeParse.h).
Failure Finish(Parsed p, DateTimeStyles styles, DateTime& out);

// Throws the exception that goes with a failure of a date-time parse.
[[noreturn]] void Throw(Failure f);

// `s` without its leading white space when `start`, without its trailing white space when `end`.
std::string_view TrimWhite(std::string_view s, bool start, bool end);

}  // namespace engine::datetime_parse
