/*
 * Parses text such as "-1.02:03:04.5" into a TimeSpan. The text is cut into number and separator
 * tokens while a shape string such as "N.N:N:N.N" is built alongside, and a table lookup on that
 * shape decides which unit each number has. The units are then range-checked and summed as ticks.
 * The throwing and the optional-returning entry points share this one core and differ only in how
 * they report its Failure.
 */
#include "engine/time/DateTimeParse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeScanner.h"

namespace engine {

namespace datetime_parse {
namespace {

constexpr const char* kBadTimeSpan = "String was not recognized as a valid TimeSpan.";

// One run of digits, or one separator; digits stay text so that their count can be checked before
// conversion.
struct SpanToken {
  bool number;
  char sep;  // ':' or '.' (the decimal mark reads as '.')
  std::string digits;
};

// Writes `out` only on success. The sign is taken once, right after the leading white space, so
// "--1" or "- 1" fails with Format, as does empty text, whose shape matches no table row.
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
  // Each letter in `parts` belongs to the N at the same position in `text`, so both must hold
  // equally many numbers. A lone number is days: "5" is five days, while "5:00" is five hours.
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
  // 128 bits hold the sum before the final range check: the largest day count plus 23 hours
  // already exceeds 64 bits.
  __int128 ticks = 0;
  std::size_t k = 0;
  for (const SpanToken& t : tokens) {
    if (!t.number) continue;
    const char part = parts[k++];
    if (part == 'f') {
      // A tick is a seventh decimal of a second, so the fraction is padded to seven digits: "5"
      // becomes 5000000 and "05" becomes 500000.
      if (t.digits.size() > 7) return Failure::Overflow;
      std::int64_t f = std::stoll(t.digits);
      for (std::size_t z = t.digits.size(); z < 7; ++z) f *= 10;
      ticks += f;
      continue;
    }
    // Ten digits fit in 64 bits, so std::stoll cannot throw here; leading zeros count towards the
    // limit.
    if (t.digits.size() > 10) return Failure::Overflow;
    const std::int64_t v = std::stoll(t.digits);
    switch (part) {
      case 'd':
        if (v > 10'675'199) return Failure::Overflow;
        ticks += static_cast<__int128>(v) * TicksPerDay;
        break;
      case 'h':
        // Hours do not carry into days: "24:00" is Overflow, not one day.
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
  // Negating before the range check lets the most negative value through, whose magnitude is one
  // more than INT64_MAX.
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
}  // namespace datetime_parse

TimeSpan ParseTimeSpan(std::string_view text, const CultureInfo& culture) {
  using namespace datetime_parse;
  TimeSpan out;
  if (const Failure f = ParseSpanCore(text, culture, false, out); f != Failure::None) ThrowSpan(f);
  return out;
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text, const CultureInfo& culture) {
  using namespace datetime_parse;
  TimeSpan out;
  if (ParseSpanCore(text, culture, false, out) != Failure::None) return std::nullopt;
  return out;
}

// "g" and "G" read alike, with the culture's decimal mark and the "d:h:m:s" shapes allowed; the
// constant formats refuse both. An unknown format throws before the text is looked at.
TimeSpan ParseExactTimeSpan(std::string_view text, std::string_view format, const CultureInfo& culture) {
  using namespace datetime_parse;
  const bool constant = ConstantSpanFormat(format);
  if (!constant && format != "g" && format != "G")
    throw FormatError("Input string was not in a correct format.");
  TimeSpan out;
  if (const Failure f = ParseSpanCore(text, culture, constant, out); f != Failure::None) ThrowSpan(f);
  return out;
}

std::optional<TimeSpan> TryParseExactTimeSpan(std::string_view text, std::string_view format,
                                              const CultureInfo& culture) {
  using namespace datetime_parse;
  const bool constant = ConstantSpanFormat(format);
  if (!constant && format != "g" && format != "G") return std::nullopt;
  TimeSpan out;
  if (ParseSpanCore(text, culture, constant, out) != Failure::None) return std::nullopt;
  return out;
}

}  // namespace engine
