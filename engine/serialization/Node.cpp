/*
 * Converts single values between C++ types and JSON, and words the errors when that fails. Reads
 * branch on the token's kind; the conversion rules in the context decide whether a near match,
 * such as a bool for a number, is accepted. A mismatch throws detail::Failure without a path;
 * callers further out add member names and indexes as it unwinds, and Failure::Text joins them.
 * Writes go to an Output, so the same functions serve a tree and direct text. Kept float texts are
 * found by node address, so a read context has to go with the very tree they were gathered from.
 */
#include "engine/serialization/Node.h"

#include <array>
#include <cmath>

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Convert.h"
#include "engine/json/InvariantText.h"
#include "engine/json/Json.h"
#include "engine/numeric/Decimal.h"
#include "engine/numeric/Math.h"
#include "engine/numeric/NumberParse.h"
#include "engine/numeric/Value.h"
#include "engine/text/Utf.h"

namespace engine::serialization {
namespace detail {
namespace {

// An empty name needs quotes as well, or it would vanish from the path.
bool NeedsQuoting(std::string_view name) {
  for (char c : name) {
    switch (c) {
      case ' ':
      case '.':
      case '[':
      case ']':
      case '(':
      case ')':
      case '\'':
      case '"':
      case '\t':
      case '\n':
      case '\r':
        return true;
      default:
        break;
    }
  }
  return name.empty();
}

std::string ShowValue(const Json& value) {
  if (value.is_null()) return "{null}";
  return json::Write(value);
}

std::string LowerKindName(const Json& value) {
  std::string name(json::KindName(json::KindOf(value)));
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

}  // namespace

// Walks the segments backwards, because they were collected from the innermost out: "name", "[2]",
// "items" gives items[2].name. A name with special characters becomes ['a.b'] and takes no dot
// before it, and a failure at the root leaves the path empty.
std::string Failure::Text() const {
  std::string path;
  for (auto it = segments_.rbegin(); it != segments_.rend(); ++it) {
    const std::string& segment = *it;
    if (!segment.empty() && segment.front() == '[') {
      path += segment;
    } else if (NeedsQuoting(segment)) {
      path += "['" + segment + "']";
    } else {
      if (!path.empty()) path += '.';
      path += segment;
    }
  }
  return message_ + " Path '" + path + "'.";
}

void Fail(std::string message) {
  throw Failure(std::move(message));
}

void FailConvert(const Json& value, std::string_view typeName) {
  Fail("Error converting value " + ShowValue(value) + " to type '" + std::string(typeName) + "'.");
}

void FailShape(const Json& value, std::string_view typeName, std::string_view needed) {
  Fail("Cannot deserialize the current JSON " + LowerKindName(value) + " into type '" +
       std::string(typeName) + "' because the type requires a JSON " + std::string(needed) + ".");
}

}  // namespace detail

namespace node {
namespace {

using detail::FailConvert;

// Token rules are the wider set: they also let floats round to integers, bools count as numbers,
// and arrays or objects turn into text.
bool Token(const ReadContext& ctx) {
  return ctx.settings.conversions == ConversionRules::Token;
}

// The value must already be known to be a string; get_ref throws on another type.
const std::string& Str(const Json& value) {
  return value.get_ref<const std::string&>();
}

const Json::object_t::Container& Members(const Json& object) {
  return object.get_ref<const Json::object_t&>();
}

// The characters a float was written with, when the text was kept.
const std::string* RawText(const Json& value, const ReadContext& ctx) {
  // No map is passed when an existing tree is read or the settings do not keep texts. A copied
  // node is not found either, since the key is its address.
  if (!ctx.numberTexts) return nullptr;
  auto it = ctx.numberTexts->find(&value);
  return it == ctx.numberTexts->end() ? nullptr : &it->second;
}

void SetNonFinite(Output& out, double value) {
  out.String(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
}

}  // namespace

// INT64_MAX still goes out as signed; 9223372036854775808 is the first value written as unsigned.
void SetUInt(Output& out, std::uint64_t value) {
  if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
    out.Int(static_cast<std::int64_t>(value));
  } else {
    out.UInt(value);
  }
}
void SetDouble(Output& out, double value) {
  if (!std::isfinite(value)) {
    SetNonFinite(out, value);
  } else {
    out.Double(value);
  }
}
void SetFloat(Output& out, float value) {
  if (!std::isfinite(value)) {
    SetNonFinite(out, value);
  } else {
    // A plain widening of 0.1f would write 0.10000000149011612.
    out.Double(json::detail::FloatAsDouble(value));
  }
}

void Assign(Json& out, const Json& value) {
  out = value;
}

Kind KindOf(const Json& value) {
  return json::KindOf(value);
}
// The library reports size 1 for a scalar such as a number, so scalars are answered with 0 here
// and loops over members skip them.
std::size_t Size(const Json& value) {
  return value.is_array() || value.is_object() ? value.size() : 0;
}
const Json& At(const Json& array, std::size_t index) {
  return array.get_ref<const Json::array_t&>()[index];
}
std::string_view NameAt(const Json& object, std::size_t index) {
  return Members(object)[index].first;
}
const Json& ValueAt(const Json& object, std::size_t index) {
  return Members(object)[index].second;
}
const Json* Find(const Json& object, std::string_view name) {
  return json::Find(object, name);
}
const Json* FindMember(const Json& object, std::string_view name) {
  return json::FindIgnoreCase(object, name);
}

const Json& ArrayOf(const Json& value, TypeNameFn typeName) {
  if (const Json* array = json::AsArray(value)) return *array;
  detail::FailShape(value, typeName(), "array");
}

// Each kind is first brought to 64 bits, then one range check narrows it to the target. With a
// range of 0 to 255, "200" gives 200 while 300 and -1 fail, whether they came as numbers or
// strings.
std::int64_t ReadInteger(const Json& value, std::int64_t min, std::int64_t max, TypeNameFn typeName,
                         const ReadContext& ctx) {
  std::int64_t result = 0;
  switch (KindOf(value)) {
    case Kind::Integer:
      // Past INT64_MAX the conversion to signed would wrap to a negative number, which the range
      // check could let through.
      if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        FailConvert(value, typeName());
      }
      result = value.get<std::int64_t>();
      break;
    case Kind::Float:
      // A reader refuses "2.5" for an integer; the object model rounds it (halves to even).
      if (!Token(ctx)) FailConvert(value, typeName());
      // An overflow in the rounding becomes a Failure, so that the path is still added on the way
      // out.
      try {
        result = Math::ToInt64(value.get<double>());
      } catch (const OverflowError&) {
        FailConvert(value, typeName());
      }
      break;
    case Kind::String:
      if (json::detail::ParseInt64(Str(value), result) != json::detail::NumberStatus::Ok) {
        FailConvert(value, typeName());
      }
      break;
    case Kind::Bool:
      if (!Token(ctx)) FailConvert(value, typeName());
      result = value.get<bool>() ? 1 : 0;
      break;
    default:
      FailConvert(value, typeName());
  }
  if (result < min || result > max) FailConvert(value, typeName());
  return result;
}

std::uint64_t ReadUnsigned(const Json& value, std::uint64_t max, TypeNameFn typeName,
                           const ReadContext& ctx) {
  // JSON integers above INT64_MAX sit in unsigned storage and are taken here, before ReadInteger
  // would refuse them. Other kinds go through the signed read with 0 as the minimum, so strings
  // and floats reach INT64_MAX at most.
  if (KindOf(value) == Kind::Integer && value.is_number_unsigned()) {
    std::uint64_t result = value.get<std::uint64_t>();
    if (result > max) FailConvert(value, typeName());
    return result;
  }
  std::int64_t result = ReadInteger(value, 0, INT64_MAX, typeName, ctx);
  if (static_cast<std::uint64_t>(result) > max) FailConvert(value, typeName());
  return static_cast<std::uint64_t>(result);
}

double ReadDouble(const Json& value, const ReadContext& ctx) {
  switch (KindOf(value)) {
    case Kind::Integer:
    case Kind::Float:
      return value.get<double>();
    case Kind::String: {
      double result = 0;
      if (!json::detail::ParseDouble(Str(value), result)) FailConvert(value, "System.Double");
      return result;
    }
    case Kind::Bool:
      if (Token(ctx)) return value.get<bool>() ? 1.0 : 0.0;
      [[fallthrough]];
    default:
      FailConvert(value, "System.Double");
  }
}

float ReadFloat(const Json& value, const ReadContext& ctx) {
  switch (KindOf(value)) {
    case Kind::Integer:
      // Converted straight to float: a detour through double could round twice.
      return value.is_number_unsigned() ? static_cast<float>(value.get<std::uint64_t>())
                                        : static_cast<float>(value.get<std::int64_t>());
    case Kind::Float:
      return static_cast<float>(value.get<double>());
    case Kind::String: {
      float result = 0;
      if (!json::detail::ParseFloat(Str(value), result)) FailConvert(value, "System.Single");
      return result;
    }
    case Kind::Bool:
      if (Token(ctx)) return value.get<bool>() ? 1.0f : 0.0f;
      [[fallthrough]];
    default:
      FailConvert(value, "System.Single");
  }
}

bool ReadBool(const Json& value, const ReadContext&) {
  switch (KindOf(value)) {
    case Kind::Bool:
      return value.get<bool>();
    case Kind::Integer:
    case Kind::Float:
      // Numbers count as true unless zero under either rule set, so 0.5 is true.
      return value.get<double>() != 0.0;
    case Kind::String: {
      bool result = false;
      if (!json::detail::ParseBool(Str(value), result)) FailConvert(value, "System.Boolean");
      return result;
    }
    default:
      FailConvert(value, "System.Boolean");
  }
}

std::string ReadString(const Json& value, const ReadContext& ctx) {
  switch (KindOf(value)) {
    case Kind::String:
      return Str(value);
    case Kind::Integer:
      return *json::ToText(value);
    case Kind::Float:
      // Kept characters win under both rule sets: 1.50 stays "1.50", while its double has lost the
      // last zero.
      if (const std::string* raw = RawText(value, ctx)) return *raw;
      // Without the text: the object model's default text, or the reader's round-trip text.
      return Token(ctx) ? *json::ToText(value) : json::Write(value);
    case Kind::Bool:
      if (Token(ctx)) return *json::ToText(value);
      return value.get<bool>() ? "true" : "false";
    case Kind::Array:
    case Kind::Object:
      if (Token(ctx)) return json::Write(value);
      [[fallthrough]];
    default:
      FailConvert(value, "System.String");
  }
}

std::uint64_t ReadEnum(const Json& value, const EnumInfo& info, const ReadContext&) {
  std::uint64_t bits = 0;
  switch (KindOf(value)) {
    // The bits are a 64-bit pattern whatever the enum's underlying type. Numbers the enum does not
    // take, and floats and bools under either rule set, fail.
    case Kind::Integer: {
      bool ok = value.is_number_unsigned() ? info.FromUnsigned(value.get<std::uint64_t>(), bits)
                                           : info.FromSigned(value.get<std::int64_t>(), bits);
      if (!ok) FailConvert(value, detail::RegisteredEnumName(info));
      return bits;
    }
    case Kind::String:
      if (info.Parse(Str(value), true, bits) != EnumParseStatus::Ok)
        FailConvert(value, detail::RegisteredEnumName(info));
      return bits;
    default:
      FailConvert(value, detail::RegisteredEnumName(info));
  }
}

void WriteEnum(Output& out, const EnumInfo& info, std::uint64_t bits, const WriteContext& ctx) {
  if (ctx.settings.enums == EnumFormat::Name) {
    // A value without a name is written as its number; a member's name is written without a copy.
    if (const auto member = info.MemberName(bits)) {
      out.String(*member);
      return;
    }
    if (auto name = info.NameOf(bits)) {
      out.String(*name);
      return;
    }
  }
  // The sign matters only here: a pattern of all ones is written as -1 for a signed enum and as
  // 18446744073709551615 for an unsigned one.
  if (info.IsSigned()) {
    out.Int(static_cast<std::int64_t>(bits));
  } else {
    SetUInt(out, bits);
  }
}

DateTime ReadDate(const Json& value, const ReadContext&) {
  DateTime result;
  if (!value.is_string() || !json::detail::ParseDate(Str(value), result))
    FailConvert(value, "System.DateTime");
  return result;
}
void WriteDate(Output& out, DateTime value) {
  // The text is formed in this local buffer, which has to last through the String call.
  std::array<char, 40> buffer;
  out.String(json::detail::DateTextWithOffsetInto(value, buffer));
}

TimeSpan ReadDuration(const Json& value, const ReadContext&) {
  TimeSpan result;
  if (!value.is_string() || !json::detail::ParseDuration(Str(value), result))
    FailConvert(value, "System.TimeSpan");
  return result;
}
void WriteDuration(Output& out, TimeSpan value) {
  out.String(json::detail::DurationText(value));
}

void WriteDecimal(Output& out, const Decimal& value) {
  // Goes through double, so digits past its roughly 17 significant ones are not written.
  out.Double(value.ToDouble());
}

Decimal ReadDecimal(const Json& value, const ReadContext& ctx) {
  Decimal result;
  switch (KindOf(value)) {
    case Kind::Integer:
      return value.is_number_unsigned() ? Decimal(value.get<std::uint64_t>())
                                        : Decimal(value.get<std::int64_t>());
    case Kind::Float: {
      const std::string* raw = RawText(value, ctx);
      // The written digits come first, because the double has already been rounded. If they do not
      // parse, the double is tried, and its overflow ends in FailConvert.
      if (raw && TryParseDecimal(*raw, CultureInfo::Invariant(), result, NumberStyles::Float)) return result;
      try {
        return Decimal::FromDouble(value.get<double>());
      } catch (const OverflowError&) {
        FailConvert(value, "System.Decimal");
      }
    }
    case Kind::String:
      if (!TryParseDecimal(Str(value), CultureInfo::Invariant(), result,
                           NumberStyles::Number | NumberStyles::AllowExponent)) {
        FailConvert(value, "System.Decimal");
      }
      return result;
    case Kind::Bool:
      if (Token(ctx)) return Decimal(value.get<bool>() ? 1 : 0);
      [[fallthrough]];
    default:
      FailConvert(value, "System.Decimal");
  }
}

// A kind without a case here writes nothing, which inside an object would leave a key without a
// value, so a new kind needs its own case.
void WriteBoxed(Output& out, const Value& value, const WriteContext& ctx) {
  switch (value.GetKind()) {
    case Value::Kind::Null:
      out.Null();
      return;
    case Value::Kind::Bool:
      out.Bool(value.As<bool>());
      return;
    case Value::Kind::Char:
      out.String(text::EncodeUtf8(value.As<char32_t>()));
      return;
    case Value::Kind::Int32:
      out.Int(value.As<std::int32_t>());
      return;
    case Value::Kind::Int64:
      out.Int(value.As<std::int64_t>());
      return;
    case Value::Kind::UInt64:
      SetUInt(out, value.As<std::uint64_t>());
      return;
    case Value::Kind::Float:
      SetFloat(out, value.As<float>());
      return;
    case Value::Kind::Double:
      SetDouble(out, value.As<double>());
      return;
    case Value::Kind::Decimal:
      WriteDecimal(out, value.As<Decimal>());
      return;
    case Value::Kind::String:
      out.String(value.As<std::string>());
      return;
    case Value::Kind::Enum: {
      const BoxedEnum& e = value.As<BoxedEnum>();
      // Text that starts with a digit or a minus is a number rather than a name, so the value goes
      // out as an integer: "Red" is written as text, while "7" leads to the plain number.
      if (ctx.settings.enums == EnumFormat::Name && !e.text.empty() &&
          !(e.text.front() == '-' || (e.text.front() >= '0' && e.text.front() <= '9'))) {
        out.String(e.text);
      } else {
        out.Int(e.value);
      }
      return;
    }
    case Value::Kind::DateTime:
      WriteDate(out, value.As<DateTime>());
      return;
    case Value::Kind::TimeSpan:
      WriteDuration(out, value.As<TimeSpan>());
      return;
    case Value::Kind::Json:
      out.Value(value.As<Json>());
      return;
  }
}

void ReadBoxed(const Json& value, Value& out) {
  // No context is passed on, so conversion rules and kept float texts have no effect on a boxed
  // value.
  out = Value::FromJson(value);
}

std::int64_t ReadIntegerKey(std::string_view key, std::int64_t min, std::int64_t max, TypeNameFn typeName) {
  std::int64_t result = 0;
  // A key is plain text, with no JSON value for FailConvert to show, so the message is built here.
  // With a maximum of 255, "300" fails just as "abc" does.
  if (json::detail::ParseInt64(key, result) != json::detail::NumberStatus::Ok || result < min ||
      result > max) {
    detail::Fail("Could not convert string '" + std::string(key) + "' to dictionary key type '" + typeName() +
                 "'.");
  }
  return result;
}

std::uint64_t ReadUnsignedKey(std::string_view key, std::uint64_t max, TypeNameFn typeName) {
  // Keys above INT64_MAX are refused, as the parse is signed; the narrower maximum is checked
  // afterwards.
  std::int64_t result = ReadIntegerKey(key, 0, INT64_MAX, typeName);
  if (static_cast<std::uint64_t>(result) > max) {
    detail::Fail("Could not convert string '" + std::string(key) + "' to dictionary key type '" + typeName() +
                 "'.");
  }
  return static_cast<std::uint64_t>(result);
}

std::uint64_t ReadEnumKey(std::string_view key, const EnumInfo& info) {
  std::uint64_t bits = 0;
  // Same Parse call as for string values in ReadEnum, so keys and values accept the same
  // spellings.
  if (info.Parse(key, true, bits) != EnumParseStatus::Ok) {
    detail::Fail("Could not convert string '" + std::string(key) + "' to dictionary key type '" +
                 detail::RegisteredEnumName(info) + "'.");
  }
  return bits;
}

}  // namespace node
}  // namespace engine::serialization
