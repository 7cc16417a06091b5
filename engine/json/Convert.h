#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/json/JsonFwd.h"

// Token → value conversions with .NET's conversion rules, which the stored tables were written for. A kind
// that cannot convert (null, an object for a number...) raises ArgumentError "Can not convert Null to
// Int32."; a text that does not read raises FormatError; a value out of range OverflowError.
namespace engine::json {

// Integers range-checked; floats to the nearest, halves to even (2.5 → 2, 3.5 → 4); strings by the
// invariant integer parse ("2.5" fails); booleans 1 or 0.
std::int32_t ToInt32(const Json& token);
std::int64_t ToInt64(const Json& token);
// Numbers; strings by the invariant float parse; booleans 1 or 0.
float ToSingle(const Json& token);
double ToDouble(const Json& token);
// Booleans; "true"/"false" in any case; a number is true when not zero.
bool ToBoolean(const Json& token);
// A string as it is, an integer in decimal, a float in the invariant default text ("2.5"), a boolean
// "True"/"False", an object or array as its compact JSON text; null gives nothing.
std::optional<std::string> ToText(const Json& token);
// An integer of the underlying range, or a name text (names joined by ',' too), exact or ignoring case.
std::uint64_t ToEnumBits(const Json& token, const EnumInfo& info);
template <DeclaredEnum E>
E ToEnum(const Json& token) {
  return EnumFromBits<E>(ToEnumBits(token, EnumInfoOf<E>()));
}
// A string in ISO form ("Z" → UTC, an offset → local, none → unspecified) or another invariant date text.
DateTime ToDateTime(const Json& token);
// A string in "c" or the general duration form.
TimeSpan ToTimeSpan(const Json& token);

}  // namespace engine::json
