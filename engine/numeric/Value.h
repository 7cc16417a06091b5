#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/DateTime.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/JsonFwd.h"
#include "engine/numeric/Decimal.h"

namespace engine {

class EnumInfo;

// An enumeration value in a box: the type's full name, the underlying number, the member name (or
// names) its text shows, the underlying type's size in bytes and, for a declared enumeration, its name
// table (the "F" format reads the names from it).
struct BoxedEnum {
  std::string typeName;
  std::int64_t value = 0;
  std::string text;
  int size = 4;
  const EnumInfo* info = nullptr;
  friend bool operator==(const BoxedEnum&, const BoxedEnum&) = default;
};

// Enumeration declarations specialize this with `static BoxedEnum Box(E)` so that their values box
// implicitly.
template <class E>
struct EnumBoxing;

template <class E>
concept BoxableEnum = std::is_enum_v<E> && requires(E e) {
  { EnumBoxing<E>::Box(e) } -> std::convertible_to<BoxedEnum>;
};

// A boxed value of the kinds that the tables' untyped values hold. It knows the .NET name of its type,
// its default text, its text for a format string, and converts to other kinds with .NET's ChangeType
// rules, which the stored values were written for.
class Value {
 public:
  enum class Kind {
    Null,
    Bool,
    Char,
    Int32,
    Int64,
    UInt64,
    Float,
    Double,
    Decimal,
    String,
    Enum,
    DateTime,
    TimeSpan,
    Json
  };

  Value() = default;
  Value(std::nullptr_t) {}  // NOLINT: implicit, like every box below
  template <std::integral T>
  Value(T v) {  // NOLINT
    if constexpr (std::same_as<T, bool>)
      data_ = v;
    else if constexpr (std::same_as<T, char> || std::same_as<T, char8_t> || std::same_as<T, char16_t> ||
                       std::same_as<T, char32_t> || std::same_as<T, wchar_t>)
      data_ = static_cast<char32_t>(v);
    else if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>))
      data_ = static_cast<std::int32_t>(v);
    else if constexpr (std::is_signed_v<T> || sizeof(T) == 4)
      data_ = static_cast<std::int64_t>(v);
    else
      data_ = static_cast<std::uint64_t>(v);
  }
  Value(float v) : data_(v) {}                                                    // NOLINT
  Value(double v) : data_(v) {}                                                   // NOLINT
  Value(const Decimal& v) : data_(v) {}                                           // NOLINT
  Value(std::string v) : data_(std::move(v)) {}                                   // NOLINT
  Value(std::string_view v) : data_(std::string(v)) {}                            // NOLINT
  Value(const char* v) : data_(std::string(v)) {}                                 // NOLINT
  Value(DateTime v) : data_(v) {}                                                 // NOLINT
  Value(TimeSpan v) : data_(v) {}                                                 // NOLINT
  Value(BoxedEnum v) : data_(std::make_shared<const BoxedEnum>(std::move(v))) {}  // NOLINT
  template <BoxableEnum E>
  Value(E e) : Value(BoxedEnum(EnumBoxing<E>::Box(e))) {}  // NOLINT
  // Absent optionals box as null.
  template <class T>
  Value(const std::optional<T>& v) {  // NOLINT
    if (v) *this = Value(*v);
  }

  // JSON scalars box as what the JSON reader produced (integer Int64, float Double, string, bool,
  // null); objects and arrays are kept as JSON.
  static Value FromJson(const Json& token);

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const;

  // The stored value when it is exactly a T (bool, char32_t, std::int32_t, std::int64_t, std::uint64_t,
  // float, double, Decimal, std::string, BoxedEnum, DateTime, TimeSpan, Json); InvalidCast otherwise.
  template <class T>
  bool Is() const;
  template <class T>
  const T& As() const;

  // "System.Int32", "System.String", the enumeration's full name...; "" for null.
  std::string TypeName() const;

  // The default text: "True"/"False", numbers in the culture's default form, dates "G", durations
  // "c", enums by member name, JSON indented, null "".
  std::string ToString(const CultureInfo& culture) const;
  // The text for a format string ("F2", "yyyy-MM-dd", "hh\:mm\:ss"...); kinds without formats ignore it.
  std::string Format(std::string_view format, const CultureInfo& culture) const;

  // Converts with the invariant culture: numbers convert to each other (a real to an
  // integer to the nearest, halves to even), to text and to bool; text parses to numbers and bool.
  // Throws FormatError, OverflowError ("Value was either too large or too small for an Int32.") or
  // InvalidCast ("Invalid cast from 'System.Boolean' to 'System.DateTime'.").
  Value ChangeType(Kind target) const;
  template <class T>
  T ChangeType() const {
    return ChangeType(KindOf<T>()).template As<T>();
  }

  friend bool operator==(const Value& a, const Value& b);

  // The .NET type name of a kind ("System.Double"), as stored type tags carry it; "" for Null, Enum and Json.
  static std::string_view KindTypeName(Kind kind);

 private:
  using Data = std::variant<std::monostate, bool, char32_t, std::int32_t, std::int64_t, std::uint64_t, float,
                            double, Decimal, std::string, std::shared_ptr<const BoxedEnum>, DateTime,
                            TimeSpan, std::shared_ptr<const Json>>;

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::same_as<T, bool>)
      return Kind::Bool;
    else if constexpr (std::same_as<T, char32_t>)
      return Kind::Char;
    else if constexpr (std::same_as<T, std::int32_t>)
      return Kind::Int32;
    else if constexpr (std::same_as<T, std::int64_t>)
      return Kind::Int64;
    else if constexpr (std::same_as<T, std::uint64_t>)
      return Kind::UInt64;
    else if constexpr (std::same_as<T, float>)
      return Kind::Float;
    else if constexpr (std::same_as<T, double>)
      return Kind::Double;
    else if constexpr (std::same_as<T, Decimal>)
      return Kind::Decimal;
    else if constexpr (std::same_as<T, std::string>)
      return Kind::String;
    else if constexpr (std::same_as<T, BoxedEnum>)
      return Kind::Enum;
    else if constexpr (std::same_as<T, DateTime>)
      return Kind::DateTime;
    else if constexpr (std::same_as<T, TimeSpan>)
      return Kind::TimeSpan;
    else if constexpr (std::same_as<T, Json>)
      return Kind::Json;
    else
      static_assert(sizeof(T) == 0, "not a kind a Value holds");
  }

  [[noreturn]] void ThrowWrongKind(Kind wanted) const;
  const Json& JsonRef() const;

  Data data_;
};

template <class T>
bool Value::Is() const {
  return GetKind() == KindOf<T>();
}

template <class T>
const T& Value::As() const {
  constexpr Kind kind = KindOf<T>();
  if (GetKind() != kind) ThrowWrongKind(kind);
  if constexpr (std::same_as<T, BoxedEnum>)
    return *std::get<std::shared_ptr<const BoxedEnum>>(data_);
  else if constexpr (std::same_as<T, Json>)
    return JsonRef();
  else
    return std::get<T>(data_);
}

}  // namespace engine
