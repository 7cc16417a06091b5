#pragma once

#include <cstdint>
#include <string_view>

#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Decimal.h"

namespace engine {

// What a number text may contain besides ASCII digits. White space is U+0009–U+000D and U+0020; signs,
// the decimal mark and the group separator are the culture's (a plain space also stands for a
// no-break-space separator, since nobody types U+00A0).
enum class NumberStyles : unsigned {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  // A sign after the digits (and after trailing white space, when that is allowed), when none led.
  AllowTrailingSign = 8,
  // For integers the fraction must be all zeros ("10000.0" is 10000); other digits there overflow.
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  // The default style of a double's parse: group separators are skipped in the integer part, so the
  // invariant culture reads "1,5" as 15.
  FloatAndThousands = Float | AllowThousands,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
  return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// Parse raises FormatError "Input string was not in a correct format." or OverflowError "Value was
// either too large or too small for an Int32." (Int64, a Double, a Single, a Decimal); TryParse
// answers false for either and leaves `result` at 0.
std::int32_t ParseInt32(std::string_view text, const CultureInfo& culture,
                        NumberStyles styles = NumberStyles::Integer);
std::int64_t ParseInt64(std::string_view text, const CultureInfo& culture,
                        NumberStyles styles = NumberStyles::Integer);
bool TryParseInt32(std::string_view text, const CultureInfo& culture, std::int32_t& result,
                   NumberStyles styles = NumberStyles::Integer);
bool TryParseInt64(std::string_view text, const CultureInfo& culture, std::int64_t& result,
                   NumberStyles styles = NumberStyles::Integer);

// Correctly rounded. "NaN", "Infinity" and "-Infinity" are accepted as well as the culture's symbols;
// a value too small for the type reads as zero, one too large fails with OverflowError. Digits that are
// all zeros read as +0 whatever the sign ("-0" too).
double ParseDouble(std::string_view text, const CultureInfo& culture,
                   NumberStyles styles = NumberStyles::Float);
float ParseFloat(std::string_view text, const CultureInfo& culture,
                 NumberStyles styles = NumberStyles::Float);
bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result,
                    NumberStyles styles = NumberStyles::Float);
bool TryParseFloat(std::string_view text, const CultureInfo& culture, float& result,
                   NumberStyles styles = NumberStyles::Float);

// Digits beyond 28 places round half to even; the scale is kept as written ("1.50" stays 1.50).
Decimal ParseDecimal(std::string_view text, const CultureInfo& culture,
                     NumberStyles styles = NumberStyles::Number);
bool TryParseDecimal(std::string_view text, const CultureInfo& culture, Decimal& result,
                     NumberStyles styles = NumberStyles::Number);

// "True" or "False" in any letter case, with white space around; else FormatError "String was not
// recognized as a valid Boolean.".
bool ParseBool(std::string_view text);
bool TryParseBool(std::string_view text, bool& result);

}  // namespace engine
