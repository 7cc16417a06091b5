#pragma once

#include <optional>
#include <string_view>

#include "engine/DateTime.h"

namespace engine {

struct CultureInfo;

// Parse styles, with .NET's flag values.
enum class DateTimeStyles : unsigned {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  NoCurrentDateDefault = 8,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
  return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// How a parsed value's zone turns into its kind (both parsers):
//   text with a zone ("Z", "+03:00", "GMT"): converted to local time, kind Local; with
//     AdjustToUniversal converted to UTC, kind Utc; with RoundtripKind "Z" stays Utc;
//   text without a zone: Unspecified as written; AssumeUniversal reads it as UTC (then converted to
//     local unless AdjustToUniversal too); AssumeLocal reads it as local time.
// Invalid style combinations throw ArgumentError, even from the Try forms.

// Exact parse with one format (custom, or a standard letter expanded as FormatDateTime does). Digits
// must match the format's widths ("yyyy" four, "MM" two, "M" one or two); white space only where the
// styles allow it. An unquoted "Z" reads the UTC marker ("Z" or "GMT", any case), a quoted one the
// letter. A format without a date takes today's date unless NoCurrentDateDefault.
DateTime ParseExactDateTime(std::string_view text, std::string_view format, const CultureInfo& culture,
                            DateTimeStyles styles = DateTimeStyles::None);
std::optional<DateTime> TryParseExactDateTime(std::string_view text, std::string_view format,
                                              const CultureInfo& culture,
                                              DateTimeStyles styles = DateTimeStyles::None);

// General parse for a culture, around surrounding white space:
//   ISO 8601: yyyy-M-d, then optionally "T" or blanks and H:mm[:ss[.fffffff]];
//   numeric dates in the culture's order (month first for en-US, day first for ru-RU) with its
//     separator or '/', '-', '.'; a four-digit first number is always the year;
//   dates with month names or abbreviations (the culture's, genitive included, or English), with an
//     optional leading day name that must match the date ("Sat, 26 Dec 2026 10:00:00 GMT");
//   a time alone (today's date), times with the culture's or English AM/PM designators (after an
//     hour past 12 the designator only has to agree: "17:15 PM" is 17:15);
//   zones "Z", "GMT", "UTC", "±hh:mm", "±hhmm", "±hh" after the time.
// Throws FormatError when the text is none of these.
DateTime ParseDateTime(std::string_view text, const CultureInfo& culture,
                       DateTimeStyles styles = DateTimeStyles::None);
std::optional<DateTime> TryParseDateTime(std::string_view text, const CultureInfo& culture,
                                         DateTimeStyles styles = DateTimeStyles::None);

// For stored dates of unknown origin: the invariant culture adjusted to UTC first; else, after the
// warning "DateTime: <text> format is culture specific!", every table culture in order with no
// styles, the first that reads it winning (converted from local time to UTC when convertToUtc) and
// logged as "DateTime: <text> parsed with culture <English name>: <value as "u">!". When none reads it,
// `result` is MinValue and the answer false.
bool TryParseDateTimeAnyCulture(std::string_view text, DateTime& result, bool convertToUtc = true);

// Durations: "[ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm:ss[.fffffff] }[ws]", the fraction after
// '.' or the culture's decimal mark. A component past its range (hours 23, minutes and seconds 59)
// throws OverflowError, other malformed text FormatError.
TimeSpan ParseTimeSpan(std::string_view text, const CultureInfo& culture);
std::optional<TimeSpan> TryParseTimeSpan(std::string_view text, const CultureInfo& culture);
// "c" (also "t", "T"): the culture-free "[-][d.]hh:mm[:ss[.fffffff]]" or "[-]d"; "g"/"G": as
// ParseTimeSpan. Other formats throw FormatError.
TimeSpan ParseExactTimeSpan(std::string_view text, std::string_view format, const CultureInfo& culture);
std::optional<TimeSpan> TryParseExactTimeSpan(std::string_view text, std::string_view format,
                                              const CultureInfo& culture);

}  // namespace engine
