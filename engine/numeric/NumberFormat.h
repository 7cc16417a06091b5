#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/globalization/CultureInfo.h"
#include "engine/math/Color.h"
#include "engine/numeric/Decimal.h"

namespace engine {

// Number text with .NET's format strings, as the tables and localized texts write them, for a format
// string and a culture.
//
// Format strings: "" or "G" the default text; standard "G<n>", "F<n>", "N<n>", "E<n>", "P<n>", for
// floats and doubles "R", and for integers "D<n>" and "X<n>"/"x<n>"; anything else is a custom pattern ("0.##", "#,##0",
// "0.##E0", "0;(0);zero", "0'%'"...). An unsupported standard letter raises FormatError
// "Format specifier was invalid.".
//
// Doubles are first rounded to 15 significant digits and floats to 7 (17 and 9 for "R" when those do
// not read back, and for "G16".."G17" / "E15".. and "G8".. / "E7".. of floats); the format then rounds
// those digits half away from zero. So 0.15f × 100f shows "15" and 1.005 "F2" shows "1.01".
namespace numeric_detail {
std::string FormatSigned(std::int64_t value, int bytes, std::string_view format, const CultureInfo& culture);
std::string FormatUnsigned(std::uint64_t value, int bytes, std::string_view format,
                           const CultureInfo& culture);
}  // namespace numeric_detail

template <std::integral T>
requires(!std::same_as<T, bool>) std::string
    FormatNumber(T value, std::string_view format, const CultureInfo& culture) {
  if constexpr (std::signed_integral<T>)
    return numeric_detail::FormatSigned(value, static_cast<int>(sizeof(T)), format, culture);
  else
    return numeric_detail::FormatUnsigned(value, static_cast<int>(sizeof(T)), format, culture);
}
std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture);
std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture);
// Decimals print their exact digits; the default text keeps the scale ("1.10").
std::string FormatNumber(const Decimal& value, std::string_view format, const CultureInfo& culture);

// "RRGGBB" (or "RRGGBBAA") in upper-case hex; each byte is clamp(round-half-even(c × 255), 0, 255)
// computed in single precision.
std::string ColorToHex(float r, float g, float b);
std::string ColorToHex(float r, float g, float b, float a);
inline std::string ColorToHex(Color c, bool withAlpha = false) {
  return withAlpha ? ColorToHex(c.r, c.g, c.b, c.a) : ColorToHex(c.r, c.g, c.b);
}

}  // namespace engine
