#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/EItemType.h"
#include "engine/Enum.h"
#include "engine/math/Color.h"
#include "ui/items/EItemSize.h"

namespace engine {
class Sprite;
}

using SpriteRef = std::shared_ptr<engine::Sprite>;
// The icon of each size variant an item has. Shared between records and icon sets, so it is never changed
// once built: a caller that wants another map makes a new one.
using IconMap = std::map<EItemSize, SpriteRef>;
using IconMapRef = std::shared_ptr<const IconMap>;

class ItemVisual;

// `a == b` of two possibly absent visuals: the same object or both absent, else value equality.
bool VisualEquals(const ItemVisual* a, const ItemVisual* b);
inline bool VisualEquals(const std::shared_ptr<const ItemVisual>& a,
                         const std::shared_ptr<const ItemVisual>& b) {
  return VisualEquals(a.get(), b.get());
}

// The display-ready description of one item or reward. Records of the family are values: set at
// construction or in a copy with some members replaced, and handed on as shared constant objects. Two
// records are equal when they have the same dynamic type and equal members, base members first; text,
// numbers, flags and colours compare by value, nested visuals by their own equality, sprites, lists, maps
// and data objects by identity.
class ItemVisual {
 public:
  std::string LocalizedName;
  EItemType ItemType = EItemType::None;

  virtual ~ItemVisual() = default;

  // The record's unqualified type name, as its text form starts.
  virtual std::string_view TypeName() const = 0;
  // The dynamic type equality requires.
  virtual const std::type_info& EqualityContract() const = 0;

  // The same object, or a present record of the same dynamic type with equal members.
  bool Equals(const ItemVisual* other) const;
  bool Equals(const ItemVisual& other) const { return Equals(&other); }
  // Combines the dynamic type and every member, so that equal records hash alike.
  std::size_t GetHashCode() const;
  // "TypeName { Member = value, ... }", base members first; for logs.
  std::string ToString() const;
  // A shallow copy of the same dynamic type: nested records, lists, maps and sprites are shared.
  std::shared_ptr<ItemVisual> CopyVisual() const { return CloneVisual(); }

  friend bool operator==(const ItemVisual& a, const ItemVisual& b) { return a.Equals(&b); }

 protected:
  ItemVisual(std::string localizedName, EItemType itemType)
      : LocalizedName(std::move(localizedName)), ItemType(itemType) {}
  ItemVisual(const ItemVisual&) = default;
  ItemVisual& operator=(const ItemVisual&) = default;

  // Each level compares, hashes and prints its base first, then its own members in declaration order.
  // `other` has this record's dynamic type.
  virtual bool MembersEqual(const ItemVisual& other) const;
  virtual void HashMembers(std::size_t& hash) const;
  // Appends "Name = value" pairs separated by ", "; answers whether it appended any.
  virtual bool PrintMembers(std::string& out) const;
  virtual std::shared_ptr<ItemVisual> CloneVisual() const = 0;

  template <class Self, class Base>
  friend class VisualRecord;
};

namespace visual_detail {

// The printed name of a data object that compares by identity.
template <class T>
struct DataName {
  static constexpr std::string_view value = "Object";
};

void HashCombine(std::size_t& hash, std::size_t value);
void AppendSprite(std::string& out, const engine::Sprite* sprite);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

// Whether a member's pointee is a record of the family; data objects may be incomplete here.
template <class P>
constexpr bool IsVisual() {
  if constexpr (requires { sizeof(P); })
    return std::derived_from<P, ItemVisual>;
  else
    return false;
}

template <class T>
bool SameMember(const T& a, const T& b) {
  if constexpr (requires { typename T::element_type; }) {
    using Pointee = std::remove_cv_t<typename T::element_type>;
    if constexpr (IsVisual<Pointee>())
      return VisualEquals(a.get(), b.get());
    else
      return a == b;  // identity
  } else if constexpr (std::same_as<T, engine::Color>) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  } else {
    return a == b;
  }
}

template <class T>
std::size_t HashMember(const T& value) {
  if constexpr (requires { typename T::element_type; }) {
    using Pointee = std::remove_cv_t<typename T::element_type>;
    if constexpr (IsVisual<Pointee>())
      return value ? value->GetHashCode() : 0;
    else
      return std::hash<const void*>{}(value.get());
  } else if constexpr (std::same_as<T, engine::Color>) {
    std::size_t h = 0;
    for (float c : {value.r, value.g, value.b, value.a}) HashCombine(h, std::hash<float>{}(c));
    return h;
  } else if constexpr (std::is_enum_v<T>) {
    return std::hash<long long>{}(static_cast<long long>(value));
  } else {
    return std::hash<T>{}(value);
  }
}

template <class Element>
std::string_view ElementName() {
  if constexpr (requires { typename Element::element_type; }) {
    return std::remove_cv_t<typename Element::element_type>::kTypeName;
  } else if constexpr (std::same_as<Element, std::int32_t>) {
    return "Int32";
  } else {
    return "Object";
  }
}

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (requires { typename T::element_type; }) {
    using Pointee = std::remove_cv_t<typename T::element_type>;
    if (!value) return;  // absent members print as empty text
    if constexpr (IsVisual<Pointee>()) {
      out += value->ToString();
    } else if constexpr (std::same_as<Pointee, engine::Sprite>) {
      AppendSprite(out, value.get());
    } else if constexpr (std::same_as<Pointee, IconMap>) {
      out += "Dictionary`2[EItemSize,Sprite]";
    } else if constexpr (IsVector<Pointee>::value) {
      out += "List`1[";
      out += ElementName<typename IsVector<Pointee>::Element>();
      out += "]";
    } else {
      out += DataName<Pointee>::value;
    }
  } else if constexpr (std::same_as<T, std::string>) {
    out += value;
  } else if constexpr (std::same_as<T, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::same_as<T, engine::Color>) {
    out += value.ToString();
  } else if constexpr (std::is_enum_v<T>) {
    out += engine::Enum::ToString(value);
  } else {
    out += std::to_string(value);
  }
}

// Splits "A, B, C" (the text of a member list) into its names.
std::vector<std::string_view> SplitNames(std::string_view names);

}  // namespace visual_detail

// The operations of one record of the family, made from its own member list (DROMAK_VISUAL_MEMBERS) over
// its base's. A record declares `static constexpr std::string_view kTypeName` and derives from
// VisualRecord<Itself, Base>.
template <class Self, class Base>
class VisualRecord : public Base {
 public:
  using Base::Base;

  std::string_view TypeName() const override { return Self::kTypeName; }
  const std::type_info& EqualityContract() const override { return typeid(Self); }
  // A shallow copy with this record's dynamic type (a derived record stays derived).
  std::shared_ptr<Self> Copy() const { return std::static_pointer_cast<Self>(this->CloneVisual()); }

 protected:
  bool MembersEqual(const ItemVisual& other) const override {
    if (!Base::MembersEqual(other)) return false;
    const auto mine = self().OwnMembers();
    const auto theirs = static_cast<const Self&>(other).OwnMembers();
    return std::apply(
        [&theirs](const auto&... a) {
          return std::apply([&](const auto&... b) { return (visual_detail::SameMember(a, b) && ...); },
                            theirs);
        },
        mine);
  }
  void HashMembers(std::size_t& hash) const override {
    Base::HashMembers(hash);
    std::apply(
        [&hash](const auto&... m) { (visual_detail::HashCombine(hash, visual_detail::HashMember(m)), ...); },
        self().OwnMembers());
  }
  bool PrintMembers(std::string& out) const override {
    bool any = Base::PrintMembers(out);
    const auto names = visual_detail::SplitNames(Self::OwnMemberNames);
    std::size_t i = 0;
    std::apply(
        [&](const auto&... m) {
          ((out += (any ? ", " : ""), out += names[i++], out += " = ", visual_detail::AppendValue(out, m),
            any = true),
           ...);
        },
        self().OwnMembers());
    return any;
  }
  std::shared_ptr<ItemVisual> CloneVisual() const override {
    if constexpr (std::is_abstract_v<Self>)
      return nullptr;  // abstract records are never the dynamic type of an object
    else
      return std::make_shared<Self>(self());
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

// Declares a record's own members in declaration order, for equality, hash and text form.
#define DROMAK_VISUAL_MEMBERS(...) \
  auto OwnMembers() const {        \
    return std::tie(__VA_ARGS__);  \
  }                                \
  static constexpr std::string_view OwnMemberNames = #__VA_ARGS__;
#define DROMAK_VISUAL_NO_MEMBERS() \
  auto OwnMembers() const {        \
    return std::tuple<>();         \
  }                                \
  static constexpr std::string_view OwnMemberNames = "";
