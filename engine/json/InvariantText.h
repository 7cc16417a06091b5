#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

// Invariant number, date and duration texts as the JSON layer reads and writes them.
namespace engine::json::detail {

enum class NumberStatus { Ok, Format, Overflow };

// The invariant default text of a double: 15 significant digits, "E+XX"/"E-XX" exponents ("2.5",
// "1E+15"), "NaN", "Infinity", "-Infinity".
std::string DoubleText(double value);
// The double that a float's round-trip text reads as (0.1f gives 0.1), so floats enter JSON as their
// short text.
double FloatAsDouble(float value);

// Invariant integer text: white space around, one leading sign, ASCII digits.
NumberStatus ParseInt64(std::string_view text, std::int64_t& value);
// Invariant float text: white space, sign, digits (group separators allowed before the point), one
// point, exponent; "NaN", "Infinity", "-Infinity". Out-of-range magnitudes give infinities.
bool ParseDouble(std::string_view text, double& value);
bool ParseFloat(std::string_view text, float& value);
// "true"/"false" in any case, with white space around.
bool ParseBool(std::string_view text, bool& value);

// "yyyy-MM-ddTHH:mm:ss.FFFFFFFK": no fraction digits when they are zero; "Z" for UTC, the local
// offset "+hh:mm" for local, nothing for unspecified.
std::string DateText(DateTime value);
// The same text spelled into `buffer` without allocating, for UTC and unspecified times; nothing for
// local ones (their offset is the time zone's).
std::optional<std::string_view> DateTextInto(DateTime value, std::array<char, 32>& buffer);
// DateText spelled into `buffer` without allocating, local times too: their offset is the time zone's of
// the time source, as DateText writes it.
std::string_view DateTextWithOffsetInto(DateTime value, std::array<char, 40>& buffer);
// The ISO form above: "Z" gives UTC, an offset gives local time (converted), none unspecified.
// Other texts go through the invariant general parser. False when nothing reads.
bool ParseDate(std::string_view text, DateTime& value);
// "c": "[-][d.]hh:mm:ss[.fffffff]".
std::string DurationText(TimeSpan value);
// "c" and the general form "[-]d" / "[-][d.]hh:mm[:ss[.fffffff]]".
bool ParseDuration(std::string_view text, TimeSpan& value);

}  // namespace engine::json::detail
