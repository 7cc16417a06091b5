#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Enum.h"
#include "engine/enum/ForEach.h"
#include "engine/serialization/Node.h"

// Records: structs whose members the typed serializer reads and writes. A record declares its members
// once, in the order they are written, base record first:
//
//   struct PlayerInfoModel {
//     std::string Version = "0.1.0";
//     std::string Nickname;
//     int Level = 1;
//     DROMAK_RECORD(PlayerInfoModel, Version, Nickname, Level)
//   };
//   struct WinData : TrackerData {
//     int fights = 0;
//     DROMAK_DERIVED_RECORD(WinData, TrackerData, fights)
//   };
//
// A member whose JSON name differs from the field name is declared with a describe function instead:
//
//   using DromakRecordType = Request;
//   template <class Self>
//   static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
//     b.Add("community_id", &Request::CommunityId);   // b.template Base<B>() first for a derived record
//   }
//
// Types that "$type" may name are registered under their full name, at global scope in the header
// that declares them:
//
//   DROMAK_TYPE(Goals::WinData, "Goals.EventTracker_Win+Data")
//
// Nothing that is not registered is ever constructed from a type name.

namespace engine::serialization {

// One member of a record: its name, and how to write and read it through an untyped record pointer.
// The member pointer is kept as bytes beside two plain functions made once per record, owner and member
// type, so declaring a member instantiates no callable wrapper of its own.
struct MemberInfo {
  using WriteFn = void (*)(const MemberInfo& self, const void* record, Output& out, WriteContext& ctx);
  using ReadFn = void (*)(const MemberInfo& self, const Json& in, void* record, ReadContext& ctx);

  std::string name;
  WriteFn writeFn = nullptr;
  ReadFn readFn = nullptr;
  alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};

  void write(const void* record, Output& out, WriteContext& ctx) const { writeFn(*this, record, out, ctx); }
  void read(const Json& in, void* record, ReadContext& ctx) const { readFn(*this, in, record, ctx); }

  template <class MemberPointer>
  void StoreMember(MemberPointer pointer) {
    static_assert(sizeof(MemberPointer) <= sizeof(member) && std::is_trivially_copyable_v<MemberPointer>);
    std::memcpy(member, &pointer, sizeof(MemberPointer));
  }
  template <class MemberPointer>
  MemberPointer LoadMember() const {
    MemberPointer pointer;
    std::memcpy(&pointer, member, sizeof(MemberPointer));
    return pointer;
  }
};

// The description of one record type: its members (the base record's first), its direct base, and how
// to create, destroy and up-cast instances through untyped pointers.
class RecordInfo {
 public:
  RecordInfo(std::type_index type, std::string cppName) : type_(type), cppName_(std::move(cppName)) {}

  std::type_index Type() const { return type_; }
  const std::string& CppName() const { return cppName_; }
  const RecordInfo* Base() const { return base_; }
  const std::vector<MemberInfo>& Members() const { return members_; }
  bool CanCreate() const { return create_ != nullptr; }
  void* Create() const { return create_(); }
  void Destroy(void* object) const { destroy_(object); }

  // Exact name first, then ignoring case; `hint` is where the last match was, since texts mostly list
  // members in declaration order.
  const MemberInfo* FindMember(std::string_view name, std::size_t& hint) const;
  // This type or one of its bases.
  bool DerivesFrom(const RecordInfo& other) const;
  // The pointer to the `target` subobject of an object of this type; null when `target` is no base.
  void* UpcastTo(const RecordInfo& target, void* object) const;

  // Building.
  void AddMember(MemberInfo member);
  void SetBase(const RecordInfo* base, void* (*toBase)(void*)) {
    base_ = base;
    toBase_ = toBase;
  }
  void SetLifetime(void* (*create)(), void (*destroy)(void*)) {
    create_ = create;
    destroy_ = destroy;
  }

 private:
  std::type_index type_;
  std::string cppName_;
  const RecordInfo* base_ = nullptr;
  void* (*toBase_)(void*) = nullptr;
  void* (*create_)() = nullptr;
  void (*destroy_)(void*) = nullptr;
  std::vector<MemberInfo> members_;
};

template <class Self>
class RecordBuilder;

// A record declares itself (DromakRecordType names the class), so a derived class without its own
// declaration is not taken for its base.
template <class T>
concept Record = std::is_class_v<T> && requires(RecordBuilder<T>& b) {
  requires std::same_as<typename T::DromakRecordType, T>;
  T::template DromakDescribe<T>(b);
};

template <Record T>
const RecordInfo& RecordInfoOf();

template <class T>
struct Codec;

template <class T>
void ReadValue(const Json& in, T& out, ReadContext& ctx);

namespace detail {
std::string CppTypeName(const std::type_info& type);
}  // namespace detail

template <class Self>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordInfo& info) : info_(info) {}

  // `member` may belong to a base of Self.
  template <class C, class M>
  RecordBuilder& Add(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, Self>, "the member must belong to the record or its base");
    AddMember(name, member, &ReadMember<C, M>);
    return *this;
  }

  // A member that a JSON null leaves at its construction default whatever the settings say of nulls: for
  // a collection whose default is not empty, so that a stored null cannot empty it.
  template <class C, class M>
  RecordBuilder& AddNullAsDefault(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, Self>, "the member must belong to the record or its base");
    AddMember(name, member, &ReadMemberUnlessNull<C, M>);
    return *this;
  }

  // The base record's members, before the record's own.
  template <Record B>
  RecordBuilder& Base() {
    static_assert(std::is_base_of_v<B, Self>, "not a base of the record");
    if (nesting_ == 0) {
      info_.SetBase(&RecordInfoOf<B>(),
                    [](void* p) -> void* { return static_cast<B*>(static_cast<Self*>(p)); });
    }
    ++nesting_;
    B::template DromakDescribe<Self>(*this);
    --nesting_;
    return *this;
  }

 private:
  template <class C, class M>
  static void WriteMember(const MemberInfo& self, const void* record, Output& out, WriteContext& ctx) {
    Codec<M>::Write(static_cast<const Self*>(record)->*self.LoadMember<M C::*>(), out, ctx);
  }
  template <class C, class M>
  static void ReadMember(const MemberInfo& self, const Json& in, void* record, ReadContext& ctx) {
    ReadValue(in, static_cast<Self*>(record)->*self.LoadMember<M C::*>(), ctx);
  }
  template <class C, class M>
  static void ReadMemberUnlessNull(const MemberInfo& self, const Json& in, void* record, ReadContext& ctx) {
    if (node::KindOf(in) == Kind::Null) return;
    ReadMember<C, M>(self, in, record, ctx);
  }
  template <class C, class M>
  void AddMember(std::string_view name, M C::*member, MemberInfo::ReadFn read) {
    MemberInfo info;
    info.name = std::string(name);
    info.writeFn = &WriteMember<C, M>;
    info.readFn = read;
    info.StoreMember(member);
    info_.AddMember(std::move(info));
  }

  RecordInfo& info_;
  int nesting_ = 0;
};

template <Record T>
const RecordInfo& RecordInfoOf() {
  static const RecordInfo info = [] {
    RecordInfo r(typeid(T), detail::CppTypeName(typeid(T)));
    void* (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      create = []() -> void* { return new T(); };
    }
    r.SetLifetime(create, [](void* p) { delete static_cast<T*>(p); });
    RecordBuilder<T> builder(r);
    T::template DromakDescribe<T>(builder);
    return r;
  }();
  return info;
}

// ---------------------------------------------------------------------------------------------------
// Type registry

// A registered type: a record or a declared enumeration, with the names the save format uses.
class TypeInfo {
 public:
  TypeInfo(std::type_index type, std::string fullName, const RecordInfo* record, const EnumInfo* enumeration);

  std::type_index Type() const { return type_; }
  // Namespace-qualified, nested types joined by "+", generic arguments as "[[Arg, Dromak.Game]]":
  // "Goals.EventTracker_Play`1+Data[[Goals.PlayEvent, Dromak.Game]]".
  const std::string& FullName() const { return fullName_; }
  // The full name with every assembly part dropped; what "$type" texts are matched against.
  const std::string& LookupName() const { return lookupName_; }
  // Without namespace and generic arguments: "Data", "List`1".
  const std::string& Name() const { return name_; }
  // The "$type" text: full name, ", ", the game's module. Made once, since every polymorphic value a save
  // writes names its type.
  const std::string& TypeTagText() const { return typeTagText_; }
  // Short name, generic names cut before "`" plus "_" and each argument's tag: "List_BuildingsData".
  std::string TypeTag() const;
  const RecordInfo* Record() const { return record_; }
  const EnumInfo* Enumeration() const { return enumeration_; }

 private:
  std::type_index type_;
  std::string fullName_;
  std::string lookupName_;
  std::string name_;
  std::string typeTagText_;
  const RecordInfo* record_;
  const EnumInfo* enumeration_;
};

// The module name written after a type's full name.
inline constexpr std::string_view kGameModule = "Dromak.Game";

class TypeRegistry {
 public:
  // The one registry of the process; registration happens at start, reads from any thread.
  static TypeRegistry& Global();

  // Answers the existing entry when the type is registered again under the same name; ArgumentError
  // when the type or the name is already taken otherwise.
  template <class T>
  const TypeInfo& Register(std::string_view fullName) {
    if constexpr (Record<T>) {
      return Add(typeid(T), fullName, &RecordInfoOf<T>(), nullptr);
    } else {
      static_assert(DeclaredEnum<T>, "only records and declared enumerations are registered");
      return Add(typeid(T), fullName, nullptr, &EnumInfoOf<T>());
    }
  }

  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(typeid(T));
  }
  // A full name or a "$type" text: the assembly parts are dropped (after the top-level comma and
  // inside every "[[...]]"), then the name is looked up exactly.
  const TypeInfo* FindByName(std::string_view typeName) const;
  // The registered type of the object as it is at run time.
  template <class T>
  const TypeInfo* RuntimeTypeOf(const T& object) const {
    return Find(typeid(object));
  }
  // The nearest registered type above `type` in its record's base chain.
  const TypeInfo* FirstRegisteredBase(const TypeInfo& type) const;
  // A new instance of a registered record named by `typeName` that is Base or derives from it; null
  // otherwise.
  template <Record Base>
  std::unique_ptr<Base> Create(std::string_view typeName) const {
    const TypeInfo* type = FindByName(typeName);
    if (!type || !type->Record() || !type->Record()->CanCreate() ||
        !type->Record()->DerivesFrom(RecordInfoOf<Base>())) {
      return nullptr;
    }
    if (type->Type() != typeid(Base) && !std::has_virtual_destructor_v<Base>) return nullptr;
    void* object = type->Record()->Create();
    return std::unique_ptr<Base>(static_cast<Base*>(type->Record()->UpcastTo(RecordInfoOf<Base>(), object)));
  }

  // The registered full name of a declared enumeration.
  std::optional<std::string> FindEnumName(const EnumInfo& info) const;

  const TypeInfo& Add(const std::type_info& type, std::string_view fullName, const RecordInfo* record,
                      const EnumInfo* enumeration);

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<const EnumInfo*, const TypeInfo*> byEnum_;
};

template <class T, class Object>
bool IsExactType(const Object& object) {
  return typeid(object) == typeid(T);
}

// Type-name texts.
// Drops the assembly parts: "A.B`1[[C.D, Asm]], Asm2" gives "A.B`1[[C.D]]".
std::string StripAssemblyNames(std::string_view typeName);
// "Name`1[[Arg1, Module],[Arg2, Module]]" from a generic definition's full name and argument full
// names; System types name "mscorlib", others the game's module.
std::string GenericTypeName(std::string_view definition, std::initializer_list<std::string_view> arguments);
std::string ShortNameOf(std::string_view fullName);
std::string TypeTagOf(std::string_view fullName);

namespace detail {
template <class T>
inline const TypeInfo* const kRegistration = nullptr;
}  // namespace detail

}  // namespace engine::serialization

#define DROMAK_RECORD_MEMBER_(Type, member) b.Add(#member, &Type::member);

#define DROMAK_RECORD(Type, ...)                                                      \
  using DromakRecordType = Type;                                                      \
  template <class DromakSelf>                                                         \
  static void DromakDescribe(::engine::serialization::RecordBuilder<DromakSelf>& b) { \
    (void)b;                                                                          \
    DROMAK_PP_FOR_EACH(DROMAK_RECORD_MEMBER_, Type, __VA_ARGS__)                      \
  }

#define DROMAK_DERIVED_RECORD(Type, BaseType, ...)                                    \
  using DromakRecordType = Type;                                                      \
  template <class DromakSelf>                                                         \
  static void DromakDescribe(::engine::serialization::RecordBuilder<DromakSelf>& b) { \
    b.template Base<BaseType>();                                                      \
    DROMAK_PP_FOR_EACH(DROMAK_RECORD_MEMBER_, Type, __VA_ARGS__)                      \
  }

// At global scope, after the type's declaration.
#define DROMAK_TYPE(Type, FullName)                                                                        \
  template <>                                                                                              \
  inline const engine::serialization::TypeInfo* const engine::serialization::detail::kRegistration<Type> = \
      &engine::serialization::TypeRegistry::Global().Register<Type>(FullName);

#include "engine/serialization/Codecs.h"
