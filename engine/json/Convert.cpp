/*
 * Converts JSON tokens to C++ values by switching on the token's Kind, with each target choosing
 * the kinds it takes. Strings go to the invariant parsers in `detail` or, for enums, to the
 * EnumInfo, and the helpers at the top raise the shared errors. ToInt32 reuses ToInt64 for
 * integers, booleans and strings and then narrows the result, while floats go to the rounding
 * functions of Math.
 */
#include "engine/json/Convert.h"

#include "engine/json/InvariantText.h"
#include "engine/json/Json.h"
#include "engine/numeric/Math.h"

namespace engine::json {
namespace {

// Being noreturn, this can end a switch in a value-returning function without a dummy return after
// it.
[[noreturn]] void CannotConvert(const Json& token, std::string_view target) {
  throw ArgumentError("Can not convert " + std::string(KindName(KindOf(token))) + " to " +
                      std::string(target) + ".");
}

[[noreturn]] void TooLargeOrSmall(std::string_view target) {
  throw OverflowError("Value was either too large or too small for an " + std::string(target) + ".");
}

// Gives a reference into the token, so no text is copied. The token must hold a string, which
// callers establish first; get_ref throws on another type.
const std::string& StringOf(const Json& token) {
  return token.get_ref<const std::string&>();
}

std::int64_t IntegerOf(const Json& token, std::string_view target) {
  if (token.is_number_unsigned()) {
    auto u = token.get<std::uint64_t>();
    // The library keeps unsigned integers apart from signed ones. Without this test
    // 9223372036854775808 would wrap to a negative number in the cast.
    if (u > static_cast<std::uint64_t>(INT64_MAX)) TooLargeOrSmall(target);
    return static_cast<std::int64_t>(u);
  }
  return token.get<std::int64_t>();
}

}  // namespace

std::int64_t ToInt64(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Integer:
      return IntegerOf(token, "Int64");
    case Kind::Float:
      return Math::ToInt64(token.get<double>());
    case Kind::Bool:
      return token.get<bool>() ? 1 : 0;
    case Kind::String: {
      std::int64_t value = 0;
      switch (detail::ParseInt64(StringOf(token), value)) {
        case detail::NumberStatus::Ok:
          return value;
        case detail::NumberStatus::Overflow:
          // Does not return, so control cannot fall into the FormatError below.
          TooLargeOrSmall("Int64");
        default:
          throw FormatError();
      }
    }
    default:
      CannotConvert(token, "Int64");
  }
}

std::int32_t ToInt32(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Float:
      return Math::ToInt32(token.get<double>());
    case Kind::Integer:
    case Kind::Bool:
    case Kind::String: {
      std::int64_t value = 0;
      // The text "99999999999999999999" already overflows in ToInt64, whose error would name
      // Int64. Catching it here lets the message name the type the caller asked for; "5000000000"
      // fits Int64 and is refused by the range test below.
      try {
        value = ToInt64(token);
      } catch (const OverflowError&) {
        TooLargeOrSmall("Int32");
      }
      if (value < INT32_MIN || value > INT32_MAX) TooLargeOrSmall("Int32");
      return static_cast<std::int32_t>(value);
    }
    default:
      CannotConvert(token, "Int32");
  }
}

double ToDouble(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Integer:
    case Kind::Float:
      // Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
      // 9007199254740992.
      return token.get<double>();
    case Kind::Bool:
      return token.get<bool>() ? 1.0 : 0.0;
    case Kind::String: {
      double value = 0;
      if (!detail::ParseDouble(StringOf(token), value)) throw FormatError();
      return value;
    }
    default:
      CannotConvert(token, "Double");
  }
}

float ToSingle(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Integer:
      // Goes from the integer to float directly, since a stop at double could round twice.
      return token.is_number_unsigned() ? static_cast<float>(token.get<std::uint64_t>())
                                        : static_cast<float>(token.get<std::int64_t>());
    case Kind::Float:
      return static_cast<float>(token.get<double>());
    case Kind::Bool:
      return token.get<bool>() ? 1.0f : 0.0f;
    case Kind::String: {
      float value = 0;
      if (!detail::ParseFloat(StringOf(token), value)) throw FormatError();
      return value;
    }
    default:
      CannotConvert(token, "Single");
  }
}

bool ToBoolean(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Bool:
      return token.get<bool>();
    case Kind::Integer:
    case Kind::Float:
      // Negative zero counts as false, and NaN as true because it compares unequal to zero.
      return token.get<double>() != 0.0;
    case Kind::String: {
      bool value = false;
      if (!detail::ParseBool(StringOf(token), value)) {
        throw FormatError("String '" + StringOf(token) + "' was not recognized as a valid Boolean.");
      }
      return value;
    }
    default:
      CannotConvert(token, "Boolean");
  }
}

std::optional<std::string> ToText(const Json& token) {
  switch (KindOf(token)) {
    case Kind::Null:
      // Null is an answer here, whereas the other conversions raise ArgumentError for it.
      return std::nullopt;
    case Kind::String:
      return StringOf(token);
    case Kind::Integer:
      return token.is_number_unsigned() ? std::to_string(token.get<std::uint64_t>())
                                        : std::to_string(token.get<std::int64_t>());
    case Kind::Float:
      return detail::DoubleText(token.get<double>());
    case Kind::Bool:
      return token.get<bool>() ? "True" : "False";
    default:
      // Arrays and objects are the kinds left at this point.
      return Write(token);
  }
}

std::uint64_t ToEnumBits(const Json& token, const EnumInfo& info) {
  std::uint64_t bits = 0;
  switch (KindOf(token)) {
    case Kind::Integer: {
      // Choosing by stored signedness lets values above INT64_MAX reach the range check unwrapped.
      bool ok = token.is_number_unsigned() ? info.FromUnsigned(token.get<std::uint64_t>(), bits)
                                           : info.FromSigned(token.get<std::int64_t>(), bits);
      // The error carries the number as JSON text, matching the string case, which passes its own
      // text.
      if (!ok) engine::detail::ThrowEnumParse(info, Write(token), EnumParseStatus::Overflow);
      return bits;
    }
    case Kind::String: {
      EnumParseStatus status = info.Parse(StringOf(token), true, bits);
      if (status != EnumParseStatus::Ok) engine::detail::ThrowEnumParse(info, StringOf(token), status);
      return bits;
    }
    default:
      CannotConvert(token, info.Name());
  }
}

DateTime ToDateTime(const Json& token) {
  if (!token.is_string()) CannotConvert(token, "DateTime");
  DateTime value;
  if (!detail::ParseDate(StringOf(token), value)) {
    throw FormatError("String '" + StringOf(token) + "' was not recognized as a valid DateTime.");
  }
  return value;
}

TimeSpan ToTimeSpan(const Json& token) {
  if (!token.is_string()) CannotConvert(token, "TimeSpan");
  TimeSpan value;
  if (!detail::ParseDuration(StringOf(token), value)) {
    throw FormatError("String '" + StringOf(token) + "' was not recognized as a valid TimeSpan.");
  }
  return value;
}

}  // namespace engine::json
