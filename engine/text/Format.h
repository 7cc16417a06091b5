#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"

namespace engine::text {

// .NET composite formatting, as the localized texts are written: items "{index[,alignment][:format]}" in
// literal text, "{{" and "}}" for braces. The format text after ':' reaches the argument's formatter
// untouched (so "{1:hh\:mm\:ss}" keeps its backslashes), apart from "{{"/"}}" inside it. A positive alignment
// pads on the left, a negative one on the right, counting UTF-16 units. A null argument prints as "". A
// malformed pattern raises FormatError "Input string was not in a correct format."; an index past the
// arguments FormatError "Index (zero based) must be greater than or equal to zero and less than the size of
// the argument list.".
std::string FormatValues(const CultureInfo& culture, std::string_view pattern, std::span<const Value> args);

// The same text appended to `out`, so a caller that formats often can keep one buffer and its room. On a
// FormatError `out` keeps what was appended before the fault.
void FormatValuesTo(std::string& out, const CultureInfo& culture, std::string_view pattern,
                    std::span<const Value> args);

template <class... Args>
void FormatTo(std::string& out, const CultureInfo& culture, std::string_view pattern, const Args&... args) {
  const std::array<Value, sizeof...(Args)> values{Value(args)...};
  FormatValuesTo(out, culture, pattern, values);
}

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view pattern, const Args&... args) {
  const std::array<Value, sizeof...(Args)> values{Value(args)...};
  return FormatValues(culture, pattern, values);
}

}  // namespace engine::text
