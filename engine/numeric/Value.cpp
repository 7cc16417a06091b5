/*
 * Converts, formats and compares boxed values by switching on the kind, which is the index of the
 * alternative held in the variant. ChangeType returns a same-kind value as it is and otherwise
 * picks a helper for the target, which unpacks the source with As and either computes the result
 * or throws. ToString calls Format with an empty format, and Format passes numbers, dates,
 * durations and enumerations to their own formatters. Conversions parse and write text with the
 * invariant culture. Enumerations and JSON sit behind shared pointers, so copies of a value share
 * them.
 */
#include "engine/numeric/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/numeric/Math.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/numeric/NumberParse.h"
#include "engine/numeric/TemporalText.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

using Kind = Value::Kind;

// For a source that has conversions, but not to this target. Null and the kinds without
// conversions have messages of their own below, so callers test for those before they come here.
[[noreturn]] void ThrowInvalidCast(std::string_view from, std::string_view to) {
  throw InvalidCast("Invalid cast from '" + std::string(from) + "' to '" + std::string(to) + "'.");
}

[[noreturn]] void ThrowNotConvertible() {
  throw InvalidCast("Object must implement IConvertible.");
}

[[noreturn]] void ThrowNullToValueType() {
  throw InvalidCast("Null object cannot be converted to a value type.");
}

// Kinds that convert to nothing else: they have no conversion at all.
bool IsInconvertible(Kind k) {
  return k == Kind::TimeSpan || k == Kind::Json;
}

// Integer sources are widened to 128 bits before the check, so the whole ranges of Int64 and
// UInt64 compare without wrapping. A UInt64 of 3000000000 asked for as Int32 throws instead of
// turning negative.
template <class T>
T CheckedInteger(__int128 x, const char* overflow) {
  if (x < static_cast<__int128>(std::numeric_limits<T>::min()) ||
      x > static_cast<__int128>(std::numeric_limits<T>::max()))
    throw OverflowError(overflow);
  return static_cast<T>(x);
}

// Rounds before the range check, so a fraction just past the limit can still fit: for Int32,
// 2147483647.4 becomes 2147483647 and passes, while 2147483647.5 goes to the even 2147483648 and
// overflows.
template <class T>
T RealToInteger(double x, const char* overflow) {
  const double r = Math::Round(x);
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  // max + 1 is a power of two, so exact in double.
  const double hiExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
  // The test is negated so that NaN, for which both comparisons are false, throws as well. The
  // cast below is undefined for a value out of range, so this must come first.
  if (!(r >= lo && r < hiExclusive)) throw OverflowError(overflow);
  return static_cast<T>(r);
}

// Reads the rounded mantissa as the whole number, which relies on rounding having left no decimal
// places. The mantissa holds the magnitude alone, so the sign is put back here: -2.5 rounds to -2,
// read as 2 and negated.
__int128 DecimalToWhole(const Decimal& d) {
  const Decimal r = Decimal::Round(d);
  const auto m = static_cast<__int128>(r.Mantissa());
  return r.IsNegative() ? -m : m;
}

// Integer targets: Int32, Int64, UInt64 and Char (a UTF-16 unit).
template <class T>
T ToInteger(const Value& v, const char* overflow, std::string_view targetName) {
  switch (v.GetKind()) {
    case Kind::Null:
      ThrowNullToValueType();
    case Kind::Bool:
      // A character is made from integers, enumerations and text, but not from Bool or, further
      // down, from the real kinds.
      if constexpr (std::same_as<T, char16_t>) ThrowInvalidCast(v.TypeName(), targetName);
      return v.As<bool>() ? 1 : 0;
    case Kind::Char:
      return CheckedInteger<T>(v.As<char32_t>(), overflow);
    case Kind::Int32:
      return CheckedInteger<T>(v.As<std::int32_t>(), overflow);
    case Kind::Int64:
      return CheckedInteger<T>(v.As<std::int64_t>(), overflow);
    case Kind::UInt64:
      return CheckedInteger<T>(static_cast<__int128>(v.As<std::uint64_t>()), overflow);
    case Kind::Float:
    case Kind::Double:
    case Kind::Decimal:
      if constexpr (std::same_as<T, char16_t>) ThrowInvalidCast(v.TypeName(), targetName);
      if (v.GetKind() == Kind::Decimal) return CheckedInteger<T>(DecimalToWhole(v.As<Decimal>()), overflow);
      // A float widens to double exactly, so one rounding routine serves both.
      return RealToInteger<T>(v.GetKind() == Kind::Float ? v.As<float>() : v.As<double>(), overflow);
    case Kind::String: {
      const auto& s = v.As<std::string>();
      if constexpr (std::same_as<T, char16_t>) {
        // The length is counted in UTF-16 units, not bytes: "é" is two bytes but one unit and
        // passes, while an emoji outside the basic plane is a surrogate pair and fails, as does
        // empty text.
        const auto units = text::Utf8ToUtf16(s);
        if (units.size() != 1) throw FormatError("String must be exactly one character long.");
        return units[0];
      } else if constexpr (std::same_as<T, std::int32_t>) {
        return ParseInt32(s, CultureInfo::Invariant());
      } else if constexpr (std::same_as<T, std::int64_t>) {
        return ParseInt64(s, CultureInfo::Invariant());
      } else {
        // UInt64 text goes through Decimal, whose 28 digits hold the 20 of 18446744073709551615.
        // The Integer style refuses a decimal point, and "-1" parses but then fails the range
        // check.
        Decimal d;
        try {
          d = ParseDecimal(s, CultureInfo::Invariant(), NumberStyles::Integer);
        } catch (const OverflowError&) {
          // Replaces the Decimal wording with the message for the integer target; a FormatError
          // passes through unchanged.
          throw OverflowError(overflow);
        }
        return CheckedInteger<T>(DecimalToWhole(d), overflow);
      }
    }
    case Kind::Enum:
      return CheckedInteger<T>(v.As<BoxedEnum>().value, overflow);
    case Kind::DateTime:
      ThrowInvalidCast(v.TypeName(), targetName);
    case Kind::TimeSpan:
    case Kind::Json:
      ThrowNotConvertible();
  }
  ThrowNotConvertible();
}

// Shared by Float and Double. Decimal goes through double even when the target is float, and
// integers beyond the target's precision lose their low digits, as 16777217 does in a float.
template <class T>
T ToReal(const Value& v, std::string_view targetName) {
  switch (v.GetKind()) {
    case Kind::Null:
      ThrowNullToValueType();
    case Kind::Bool:
      return v.As<bool>() ? 1 : 0;
    case Kind::Int32:
      return static_cast<T>(v.As<std::int32_t>());
    case Kind::Int64:
      return static_cast<T>(v.As<std::int64_t>());
    case Kind::UInt64:
      return static_cast<T>(v.As<std::uint64_t>());
    case Kind::Float:
      return static_cast<T>(v.As<float>());
    case Kind::Double:
      return static_cast<T>(v.As<double>());
    case Kind::Decimal:
      return static_cast<T>(v.As<Decimal>().ToDouble());
    case Kind::String:
      // Text allows group separators here, unlike the parser's default style, so "1,234.5" reads
      // as 1234.5.
      if constexpr (std::same_as<T, float>)
        return ParseFloat(v.As<std::string>(), CultureInfo::Invariant(), NumberStyles::FloatAndThousands);
      else
        return ParseDouble(v.As<std::string>(), CultureInfo::Invariant(), NumberStyles::FloatAndThousands);
    case Kind::Enum:
      return static_cast<T>(v.As<BoxedEnum>().value);
    case Kind::Char:
    case Kind::DateTime:
      ThrowInvalidCast(v.TypeName(), targetName);
    case Kind::TimeSpan:
    case Kind::Json:
      ThrowNotConvertible();
  }
  ThrowNotConvertible();
}

// Text uses the parser's default Number style, so group separators and a trailing sign are
// accepted: "1,234.50-" gives -1234.50. An exponent is not part of that style.
Decimal ToDecimal(const Value& v) {
  switch (v.GetKind()) {
    case Kind::Null:
      ThrowNullToValueType();
    case Kind::Bool:
      return Decimal(v.As<bool>() ? 1 : 0);
    case Kind::Int32:
      return Decimal(v.As<std::int32_t>());
    case Kind::Int64:
      return Decimal(v.As<std::int64_t>());
    case Kind::UInt64:
      return Decimal(v.As<std::uint64_t>());
    case Kind::Float:
      return Decimal::FromFloat(v.As<float>());
    case Kind::Double:
      return Decimal::FromDouble(v.As<double>());
    case Kind::Decimal:
      return v.As<Decimal>();
    case Kind::String:
      return ParseDecimal(v.As<std::string>(), CultureInfo::Invariant());
    case Kind::Enum:
      return Decimal(v.As<BoxedEnum>().value);
    case Kind::Char:
    case Kind::DateTime:
      ThrowInvalidCast(v.TypeName(), "System.Decimal");
    case Kind::TimeSpan:
    case Kind::Json:
      ThrowNotConvertible();
  }
  ThrowNotConvertible();
}

// Numbers are true when they differ from zero, which makes NaN true and -0.0 false. Text must
// spell the word: "1" is a FormatError, although the number 1 converts to true.
bool ToBool(const Value& v) {
  switch (v.GetKind()) {
    case Kind::Null:
      ThrowNullToValueType();
    case Kind::Bool:
      return v.As<bool>();
    case Kind::Int32:
      return v.As<std::int32_t>() != 0;
    case Kind::Int64:
      return v.As<std::int64_t>() != 0;
    case Kind::UInt64:
      return v.As<std::uint64_t>() != 0;
    case Kind::Float:
      return v.As<float>() != 0;
    case Kind::Double:
      return v.As<double>() != 0;
    case Kind::Decimal:
      return !v.As<Decimal>().IsZero();
    case Kind::String:
      return ParseBool(v.As<std::string>());
    case Kind::Enum:
      return v.As<BoxedEnum>().value != 0;
    case Kind::Char:
    case Kind::DateTime:
      ThrowInvalidCast(v.TypeName(), "System.Boolean");
    case Kind::TimeSpan:
    case Kind::Json:
      ThrowNotConvertible();
  }
  ThrowNotConvertible();
}

std::string CharText(char32_t c) {
  std::string out;
  text::AppendUtf8(out, c);
  return out;
}

// The "F" text, the names of the members whose bits make up the value, for any enumeration: members
// are taken from the largest value down while all their bits are still left, so among equal values the
// last declared is the one shown and a combined member goes before its parts; the names read in
// ascending order. A zero value shows the first zero member; bits left over show the number.
std::string FlagsText(const BoxedEnum& e) {
  // Without a name table there are no members to split the value into, so the stored text is
  // shown.
  if (e.info == nullptr) return e.text;
  const EnumInfo& info = *e.info;
  // A shift by 64 is undefined, hence the separate case for eight bytes. The mask drops the sign
  // extension of smaller types: -1 in one byte becomes 0xFF.
  const std::uint64_t mask =
      info.Size() >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (info.Size() * 8)) - 1;
  const std::uint64_t bits = static_cast<std::uint64_t>(e.value);
  const auto& ascending = info.Ascending();
  std::uint64_t rest = bits & mask;
  // Relies on Ascending putting a zero member first; when there is none, the number is shown.
  if (rest == 0)
    return !ascending.empty() && (ascending.front()->value & mask) == 0 ? std::string(ascending.front()->name)
                                                                        : info.NumberText(bits);
  std::vector<std::string_view> taken;  // largest first
  for (std::size_t i = ascending.size(); i-- > 0;) {
    const std::uint64_t member = ascending[i]->value & mask;
    // A zero member at the front has no bits to miss, so it would match any remainder and add its
    // name to a nonzero value.
    if (i == 0 && member == 0) break;
    // With A = 1, B = 2, AB = 3 and C = 4, the value 7 takes C and then AB. Nothing is left for B
    // or A, and the text is "AB, C".
    if ((rest & member) == member) {
      rest &= ~member;
      taken.push_back(ascending[i]->name);
    }
  }
  // One unnamed bit discards the names found so far: 9 with members 1 and 2 shows the number, not
  // a partial list.
  if (rest != 0) return info.NumberText(bits);
  std::string out;
  for (std::size_t i = taken.size(); i-- > 0;) {
    out += taken[i];
    if (i != 0) out += ", ";
  }
  return out;
}

// The format must match one letter exactly, so "D4" throws. Letter case makes no difference to the
// result, and no culture is involved.
std::string EnumFormat(const BoxedEnum& e, std::string_view format) {
  if (format.empty() || format == "G" || format == "g") return e.text;
  if (format == "F" || format == "f") return FlagsText(e);
  if (format == "D" || format == "d") return std::to_string(e.value);
  // Hex digits are upper case for "x" too, padded to the underlying type's width.
  if (format == "X" || format == "x") {
    std::uint64_t bits = static_cast<std::uint64_t>(e.value);
    // Cuts off the sign extension, so -1 in a two-byte type gives FFFF rather than sixteen digits.
    if (e.size < 8) bits &= (std::uint64_t{1} << (e.size * 8)) - 1;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
    // Starts with the missing zeros and appends the digits: 255 in four bytes gets 8 - 2 = 6
    // zeros, then "FF". The min keeps the unsigned subtraction from wrapping. to_chars writes
    // lower case, which the loop raises.
    std::string out(static_cast<std::size_t>(e.size * 2) - std::min<std::size_t>(e.size * 2, r.ptr - buf),
                    '0');
    for (const char* p = buf; p != r.ptr; ++p) out += *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
    return out;
  }
  throw FormatError("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
}

}  // namespace

Value Value::FromJson(const Json& token) {
  switch (token.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return Value();
    case nlohmann::json::value_t::boolean:
      return Value(token.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return Value(token.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
      const auto u = token.get<std::uint64_t>();
      // The JSON library reads non-negative integers as unsigned. Moving those that fit to Int64
      // gives 5 and -5 the same kind; UInt64 remains for values above INT64_MAX.
      return u <= static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<std::int64_t>(u)) : Value(u);
    }
    case nlohmann::json::value_t::number_float:
      return Value(token.get<double>());
    case nlohmann::json::value_t::string:
      return Value(token.get<std::string>());
    default: {
      Value v;
      // Copies the token, so the value does not depend on the lifetime of the document it came
      // from.
      v.data_ = std::make_shared<const Json>(token);
      return v;
    }
  }
}

// Bool, Char and Enum are left out although they convert to integers.
bool Value::IsNumber() const {
  switch (GetKind()) {
    case Kind::Int32:
    case Kind::Int64:
    case Kind::UInt64:
    case Kind::Float:
    case Kind::Double:
    case Kind::Decimal:
      return true;
    default:
      return false;
  }
}

std::string_view Value::KindTypeName(Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return "System.Boolean";
    case Kind::Char:
      return "System.Char";
    case Kind::Int32:
      return "System.Int32";
    case Kind::Int64:
      return "System.Int64";
    case Kind::UInt64:
      return "System.UInt64";
    case Kind::Float:
      return "System.Single";
    case Kind::Double:
      return "System.Double";
    case Kind::Decimal:
      return "System.Decimal";
    case Kind::String:
      return "System.String";
    case Kind::DateTime:
      return "System.DateTime";
    case Kind::TimeSpan:
      return "System.TimeSpan";
    case Kind::Null:
    case Kind::Enum:
    case Kind::Json:
      break;
  }
  return "";
}

// Adds the names that depend on the value rather than on its kind alone. Null falls to the default
// and gives an empty name.
std::string Value::TypeName() const {
  switch (GetKind()) {
    case Kind::Enum:
      return As<BoxedEnum>().typeName;
    case Kind::Json:
      return JsonRef().is_array() ? "JArray" : "JObject";
    default:
      return std::string(KindTypeName(GetKind()));
  }
}

std::string Value::ToString(const CultureInfo& culture) const {
  return Format("", culture);
}

// Bool, Char, String and Json ignore the format, so a format string meant for numbers does no harm
// there; an enumeration throws on one it doesn't know.
std::string Value::Format(std::string_view format, const CultureInfo& culture) const {
  switch (GetKind()) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return As<bool>() ? "True" : "False";
    case Kind::Char:
      return CharText(As<char32_t>());
    case Kind::Int32:
      return FormatNumber(As<std::int32_t>(), format, culture);
    case Kind::Int64:
      return FormatNumber(As<std::int64_t>(), format, culture);
    case Kind::UInt64:
      return FormatNumber(As<std::uint64_t>(), format, culture);
    case Kind::Float:
      return FormatNumber(As<float>(), format, culture);
    case Kind::Double:
      return FormatNumber(As<double>(), format, culture);
    case Kind::Decimal:
      return FormatNumber(As<Decimal>(), format, culture);
    case Kind::String:
      return As<std::string>();
    case Kind::Enum:
      return EnumFormat(As<BoxedEnum>(), format);
    case Kind::DateTime:
      return numeric_detail::DateTimeText(As<DateTime>(), format, culture);
    case Kind::TimeSpan:
      return numeric_detail::TimeSpanText(As<TimeSpan>(), format, culture);
    case Kind::Json:
      return json::WriteIndented(JsonRef());
  }
  return "";
}

Value Value::ChangeType(Kind target) const {
  const Kind source = GetKind();
  // Must come before the switch: it lets a TimeSpan, Json or Enum convert to its own kind, which
  // the cases below refuse, and keeps a Char above U+FFFF from the 16-bit check. Null is left out
  // so that a Null target still throws.
  if (source == target && source != Kind::Null) return *this;
  switch (target) {
    case Kind::Null:
      throw ArgumentError("A value cannot be converted to null.");
    case Kind::Bool:
      return Value(ToBool(*this));
    case Kind::Char:
      // Goes through one UTF-16 unit before widening to the stored char32_t: 65 becomes 'A', while
      // 70000 and -1 overflow.
      return Value(static_cast<char32_t>(ToInteger<char16_t>(
          *this, "Value was either too large or too small for a character.", "System.Char")));
    case Kind::Int32:
      return Value(ToInteger<std::int32_t>(*this, "Value was either too large or too small for an Int32.",
                                           "System.Int32"));
    case Kind::Int64:
      return Value(ToInteger<std::int64_t>(*this, "Value was either too large or too small for an Int64.",
                                           "System.Int64"));
    case Kind::UInt64:
      return Value(ToInteger<std::uint64_t>(*this, "Value was either too large or too small for a UInt64.",
                                            "System.UInt64"));
    case Kind::Float:
      return Value(ToReal<float>(*this, "System.Single"));
    case Kind::Double:
      return Value(ToReal<double>(*this, "System.Double"));
    case Kind::Decimal:
      return Value(ToDecimal(*this));
    case Kind::String:
      // Null converts to an empty text: a text box holds no null.
      if (source == Kind::Null) return Value(std::string());
      // Durations and JSON are refused here even though ToString has a text for them.
      if (IsInconvertible(source)) ThrowNotConvertible();
      return Value(ToString(CultureInfo::Invariant()));
    case Kind::DateTime:
      if (source == Kind::Null) ThrowNullToValueType();
      if (source == Kind::String)
        return Value(numeric_detail::ParseDateTime(As<std::string>(), CultureInfo::Invariant()));
      if (IsInconvertible(source)) ThrowNotConvertible();
      ThrowInvalidCast(TypeName(), "System.DateTime");
    // No other kind converts to a duration, not even text; the checks just choose which error is
    // raised.
    case Kind::TimeSpan:
      if (source == Kind::Null) ThrowNullToValueType();
      if (IsInconvertible(source)) ThrowNotConvertible();
      ThrowInvalidCast(TypeName(), "System.TimeSpan");
    case Kind::Enum:
    case Kind::Json:
      if (source == Kind::Null) ThrowNullToValueType();
      if (IsInconvertible(source)) ThrowNotConvertible();
      // These targets have no fixed type name, as KindTypeName returns an empty one, so the
      // message describes them in words.
      throw InvalidCast("Invalid cast from '" + TypeName() + "' to " +
                        (target == Kind::Enum ? "an enumeration." : "a JSON token."));
  }
  ThrowNotConvertible();
}

// Kinds must match, so Int32 1 and Int64 1 differ. Enumerations and JSON are compared through
// their pointers, because comparing the variants would compare addresses and make two equal boxes
// differ.
bool operator==(const Value& a, const Value& b) {
  if (a.GetKind() != b.GetKind()) return false;
  switch (a.GetKind()) {
    case Kind::Enum:
      return a.As<BoxedEnum>() == b.As<BoxedEnum>();
    case Kind::Json:
      return a.JsonRef() == b.JsonRef();
    default:
      return a.data_ == b.data_;
  }
}

void Value::ThrowWrongKind(Kind wanted) const {
  if (IsNull()) ThrowNullToValueType();
  const std::string_view to = KindTypeName(wanted);
  // Enum and Json have an empty kind name, so a phrase stands in for it.
  ThrowInvalidCast(TypeName(), to.empty() ? std::string_view("the requested kind") : to);
}

// The kind must be Json, or std::get throws bad_variant_access; callers test it first. The
// reference lasts as long as some value holds the token.
const Json& Value::JsonRef() const {
  return *std::get<std::shared_ptr<const Json>>(data_);
}

}  // namespace engine
