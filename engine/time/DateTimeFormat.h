#pragma once

#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace engine {

struct CultureInfo;

// .NET's date-time format strings, which the stored texts use. Standard: "d" "D" "f" "F" "g" "G" (also ""),
// "t" "T", "M"/"m" (month and day) and "Y"/"y" (year and month) from the culture; "o"/"O" "s" "u" "r"/"R"
// culture-free. "u" and "r" print the value as it is, with no conversion to UTC. An unknown standard letter
// throws FormatError naming it. Custom: yyyy yy y, MM M MMM MMMM, dd d ddd dddd, HH H hh h, mm m, ss s,
// f…fffffff, F…FFFFFFF, t tt, z zz zzz, K, ':' and '/' (the culture's separators), quotes, '\' and '%'
// escapes; any other character stands for itself. "MMMM" takes the genitive month name when a day number
// stands in the format. A malformed format throws FormatError.
std::string FormatDateTime(const DateTime& value, std::string_view format, const CultureInfo& culture);
// FormatDateTime's text appended to `out`: a reused buffer with room takes no allocation (for the
// culture-free formats and custom ones).
void AppendDateTime(std::string& out, const DateTime& value, std::string_view format, const CultureInfo& culture);

// .NET's duration format strings, which the stored texts use. Standard: "c" (also "", "t", "T")
// "[-][d.]hh:mm:ss[.fffffff]"; "g" "[-][d:]h:mm:ss[.FFFFFFF]" and "G" "[-]d:hh:mm:ss.fffffff" with the
// culture's decimal mark. Custom: d…dddddddd, hh h, mm m, ss s, f…fffffff, F…FFFFFFF, quotes and '\' escapes;
// components are of the absolute value (hours 0–23, days apart), no sign is printed, and any other unescaped
// character throws FormatError.
std::string FormatTimeSpan(const TimeSpan& value, std::string_view format, const CultureInfo& culture);

// How many times the character at `pos` repeats from there on: the width of a custom format's field
// ("yyyy" is four), which formatting and exact parsing read alike.
std::size_t FormatFieldWidth(std::string_view format, std::size_t pos);

}  // namespace engine
