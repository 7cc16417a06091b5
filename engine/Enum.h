#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Exception.h"
#include "engine/enum/ForEach.h"

// Enumerations with name tables, declared once:
//
//   DROMAK_ENUM(ERarity, int, Common, Rare, Epic = 5)              // at namespace scope
//   DROMAK_FLAGS_ENUM(ESide, unsigned, None = 0, Left = 1, Right = 2, Both = 3)
//   struct Quest { DROMAK_NESTED_ENUM(EState, int, Locked, Active); };   // inside a class
//
// Each declares `enum class Name : Underlying { ... }` and the table behind `engine::Enum`. Explicit
// values must be constant expressions that do not name other members. Flags enumerations also get
// the bitwise operators.

namespace engine {

enum class EnumParseStatus { Ok, Empty, NotFound, Overflow };

// The name table of one declared enumeration. Values are the underlying value widened to 64 bits
// (sign-extended for signed types), so one table type serves every underlying type.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    std::uint64_t value;
  };

  EnumInfo(std::string_view name, bool flags, bool isSigned, std::size_t size,
           std::initializer_list<Member> members);

  std::string_view Name() const { return name_; }
  bool IsFlags() const { return flags_; }
  bool IsSigned() const { return signed_; }
  std::size_t Size() const { return size_; }
  // Declaration order.
  const std::vector<Member>& Members() const { return members_; }
  // Ascending by the unsigned value; among equal values the first declared comes first.
  const std::vector<const Member*>& Ascending() const { return ascending_; }

  // The member name; for flags the names of the set members joined by ", "; else the decimal number.
  std::string ToString(std::uint64_t value) const;
  // What ToString gives when that is a name (or names), nothing when it would be a number.
  std::optional<std::string> NameOf(std::uint64_t value) const;
  // The name of a plain enumeration's member of that value without a copy, as NameOf spells it; nothing
  // for flags or a value without a member.
  std::optional<std::string_view> MemberName(std::uint64_t value) const;
  bool IsDefined(std::uint64_t value) const;
  // Trimmed text: a signed decimal number (any value of the underlying range), or one or more names
  // joined by ',' and OR-ed. Names compare exact first, then (with ignoreCase) ordinal ignoring case.
  EnumParseStatus Parse(std::string_view text, bool ignoreCase, std::uint64_t& value) const;
  // A number as a value of the underlying type; false when out of its range.
  bool FromSigned(std::int64_t number, std::uint64_t& value) const;
  bool FromUnsigned(std::uint64_t number, std::uint64_t& value) const;
  // The value as the signed or unsigned number it stands for.
  std::string NumberText(std::uint64_t value) const;
  bool IsNegative(std::uint64_t value) const { return signed_ && static_cast<std::int64_t>(value) < 0; }

 private:
  std::uint64_t Key(std::uint64_t value) const { return value & mask_; }
  const Member* FindName(std::string_view name, bool ignoreCase) const;

  std::string_view name_;
  bool flags_;
  bool signed_;
  std::size_t size_;
  std::uint64_t mask_;
  std::vector<Member> members_;
  std::vector<const Member*> ascending_;
};

namespace detail {

// Turns "Name = value" into a no-op assignment so a declaration's member list can be reused as a list
// of values.
template <class E>
struct EnumCapture {
  E value;
  constexpr EnumCapture(E v) : value(v) {}  // NOLINT(google-explicit-constructor)
  template <class Any>
  constexpr const EnumCapture& operator=(const Any&) const {
    return *this;
  }
};

constexpr std::string_view EnumEntryName(std::string_view entry) {
  std::size_t end = entry.find('=');
  if (end == std::string_view::npos) end = entry.size();
  std::size_t begin = 0;
  while (begin < end && (entry[begin] == ' ' || entry[begin] == '\t' || entry[begin] == '\n')) ++begin;
  while (end > begin && (entry[end - 1] == ' ' || entry[end - 1] == '\t' || entry[end - 1] == '\n')) --end;
  return entry.substr(begin, end - begin);
}

template <class E>
constexpr std::uint64_t EnumBits(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<U>(value)));
  } else {
    return static_cast<std::uint64_t>(static_cast<U>(value));
  }
}

[[noreturn]] void ThrowEnumParse(const EnumInfo& info, std::string_view text, EnumParseStatus status);

}  // namespace detail

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
  { DromakEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

template <DeclaredEnum E>
const EnumInfo& EnumInfoOf() {
  return DromakEnumInfo(E{});
}

template <DeclaredEnum E>
constexpr std::uint64_t EnumToBits(E value) {
  return detail::EnumBits(value);
}

template <DeclaredEnum E>
constexpr E EnumFromBits(std::uint64_t bits) {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

// The runtime library's enumeration helpers.
class Enum {
 public:
  template <DeclaredEnum E>
  static std::string ToString(E value) {
    return EnumInfoOf<E>().ToString(EnumToBits(value));
  }

  // ToString in invariant lower case.
  template <DeclaredEnum E>
  static std::string ToLowerString(E value) {
    return ToLowerInvariant(ToString(value));
  }

  // Throws ArgumentError for a text that names no member, OverflowError for a number out of range.
  template <DeclaredEnum E>
  static E Parse(std::string_view text, bool ignoreCase = false) {
    std::uint64_t bits = 0;
    EnumParseStatus status = EnumInfoOf<E>().Parse(text, ignoreCase, bits);
    if (status != EnumParseStatus::Ok) detail::ThrowEnumParse(EnumInfoOf<E>(), text, status);
    return EnumFromBits<E>(bits);
  }

  template <DeclaredEnum E>
  static bool TryParse(std::string_view text, E& result, bool ignoreCase = false) {
    std::uint64_t bits = 0;
    if (EnumInfoOf<E>().Parse(text, ignoreCase, bits) != EnumParseStatus::Ok) return false;
    result = EnumFromBits<E>(bits);
    return true;
  }

  template <DeclaredEnum E>
  static std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) {
    E result{};
    if (!TryParse(text, result, ignoreCase)) return std::nullopt;
    return result;
  }

  template <DeclaredEnum E>
  static bool IsDefined(E value) {
    return EnumInfoOf<E>().IsDefined(EnumToBits(value));
  }

  // Every member's value (duplicates included), ascending by the unsigned value.
  template <DeclaredEnum E>
  static std::vector<E> GetValues() {
    std::vector<E> values;
    for (const EnumInfo::Member* m : EnumInfoOf<E>().Ascending()) values.push_back(EnumFromBits<E>(m->value));
    return values;
  }

  // Every member's name, in the order of GetValues.
  template <DeclaredEnum E>
  static std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    for (const EnumInfo::Member* m : EnumInfoOf<E>().Ascending()) names.emplace_back(m->name);
    return names;
  }

  template <DeclaredEnum E>
  static bool HasFlag(E value, E flag) {
    return (EnumToBits(value) & EnumToBits(flag)) == EnumToBits(flag);
  }

 private:
  static std::string ToLowerInvariant(const std::string& text);
};

// Declared enumerations box into engine::Value (engine/numeric/Value.h) with their registered full
// name, value and text.
struct BoxedEnum;
template <class E>
struct EnumBoxing;

namespace detail {
// The full name the type registry holds for the enumeration, else its short name.
std::string EnumTypeName(const EnumInfo& info);
}  // namespace detail

template <DeclaredEnum E>
struct EnumBoxing<E> {
  template <class Boxed = BoxedEnum>
  static Boxed Box(E value) {
    Boxed boxed;
    boxed.typeName = detail::EnumTypeName(EnumInfoOf<E>());
    boxed.value = static_cast<std::int64_t>(EnumToBits(value));
    boxed.text = Enum::ToString(value);
    boxed.size = static_cast<int>(sizeof(E));
    boxed.info = &EnumInfoOf<E>();
    return boxed;
  }
};

}  // namespace engine

#define DROMAK_ENUM_MEMBER_(Name, entry)       \
  ::engine::EnumInfo::Member{                  \
      ::engine::detail::EnumEntryName(#entry), \
      ::engine::detail::EnumBits(((::engine::detail::EnumCapture<Name>)Name::entry).value)},

#define DROMAK_ENUM_DEFINE_(Spec, IsFlags, Name, Underlying, ...)                                          \
  enum class Name : Underlying { __VA_ARGS__ };                                                            \
  Spec const ::engine::EnumInfo& DromakEnumInfo(Name) {                                                    \
    static const ::engine::EnumInfo info(#Name, IsFlags, std::is_signed_v<Underlying>, sizeof(Underlying), \
                                         {DROMAK_PP_FOR_EACH(DROMAK_ENUM_MEMBER_, Name, __VA_ARGS__)});    \
    return info;                                                                                           \
  }

#define DROMAK_ENUM_FLAG_OPERATORS_(Spec, Name)                              \
  Spec Name operator|(Name a, Name b) {                                      \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) |  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  Spec Name operator&(Name a, Name b) {                                      \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) &  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  Spec Name operator^(Name a, Name b) {                                      \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) ^  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  Spec Name operator~(Name a) {                                              \
    return static_cast<Name>(~static_cast<std::underlying_type_t<Name>>(a)); \
  }                                                                          \
  Spec Name& operator|=(Name& a, Name b) {                                   \
    return a = a | b;                                                        \
  }                                                                          \
  Spec Name& operator&=(Name& a, Name b) {                                   \
    return a = a & b;                                                        \
  }

#define DROMAK_ENUM(Name, Underlying, ...) DROMAK_ENUM_DEFINE_(inline, false, Name, Underlying, __VA_ARGS__)
#define DROMAK_FLAGS_ENUM(Name, Underlying, ...)                   \
  DROMAK_ENUM_DEFINE_(inline, true, Name, Underlying, __VA_ARGS__) \
  DROMAK_ENUM_FLAG_OPERATORS_(inline constexpr, Name)
// Inside a class: the table and operators become hidden friends, found through the enumeration.
#define DROMAK_NESTED_ENUM(Name, Underlying, ...) \
  DROMAK_ENUM_DEFINE_(friend, false, Name, Underlying, __VA_ARGS__)
#define DROMAK_NESTED_FLAGS_ENUM(Name, Underlying, ...)            \
  DROMAK_ENUM_DEFINE_(friend, true, Name, Underlying, __VA_ARGS__) \
  DROMAK_ENUM_FLAG_OPERATORS_(friend constexpr, Name)
