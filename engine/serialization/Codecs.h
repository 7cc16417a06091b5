/*
 * Maps C++ member types to and from JSON at compile time: a Codec specialisation for each kind
 * supplies Write, Read and kNull, its rule for null. ReadValue() settles null and then hands over
 * to the codec, and container codecs call it again for their elements, so nested types unfold by
 * recursion. Containers, records and pairs read into a fresh object and move it over the target at
 * the end, so a failed read leaves the old value in place. A Failure gains an index or member name
 * at the container levels it passes. TypeNameOf builds the matching .NET names by the same
 * recursion.
 */
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/OrderedSet.h"
#include "engine/numeric/Decimal.h"
#include "engine/serialization/Record.h"

// How each member kind is written and read. Included through Record.h.

namespace engine {
// Declaring it is enough here, since the name table and the codec below refer to Value without
// needing its definition.
class Value;
}  // namespace engine

namespace engine::serialization {

// ---------------------------------------------------------------------------------------------------
// .NET type names ("System.Int32", "System.Collections.Generic.List`1[[...]]"), as stored type tags and
// messages carry them.

namespace detail {
// The registered full name, else the C++ name.
std::string RegisteredTypeName(const std::type_info& type);
}  // namespace detail

// The fallback for types that have no specialisation below; it goes by the registered name.
template <class T>
struct TypeNameOf {
  static std::string Full() { return detail::RegisteredTypeName(typeid(T)); }
};

// The function is defined inside the struct and so is implicitly inline, which lets these full
// specialisations sit in a header that many sources include.
#define DROMAK_SYSTEM_TYPE_NAME_(Type, Name)   \
  template <>                                  \
  struct TypeNameOf<Type> {                    \
    static std::string Full() { return Name; } \
  };
// `long` and `long long` are distinct types even where their widths agree, so each has its own
// row, as do their unsigned forms.
DROMAK_SYSTEM_TYPE_NAME_(bool, "System.Boolean")
DROMAK_SYSTEM_TYPE_NAME_(signed char, "System.SByte")
DROMAK_SYSTEM_TYPE_NAME_(unsigned char, "System.Byte")
DROMAK_SYSTEM_TYPE_NAME_(short, "System.Int16")
DROMAK_SYSTEM_TYPE_NAME_(unsigned short, "System.UInt16")
DROMAK_SYSTEM_TYPE_NAME_(int, "System.Int32")
DROMAK_SYSTEM_TYPE_NAME_(unsigned int, "System.UInt32")
DROMAK_SYSTEM_TYPE_NAME_(long, "System.Int64")
DROMAK_SYSTEM_TYPE_NAME_(unsigned long, "System.UInt64")
DROMAK_SYSTEM_TYPE_NAME_(long long, "System.Int64")
DROMAK_SYSTEM_TYPE_NAME_(unsigned long long, "System.UInt64")
DROMAK_SYSTEM_TYPE_NAME_(float, "System.Single")
DROMAK_SYSTEM_TYPE_NAME_(double, "System.Double")
DROMAK_SYSTEM_TYPE_NAME_(Decimal, "System.Decimal")
DROMAK_SYSTEM_TYPE_NAME_(std::string, "System.String")
DROMAK_SYSTEM_TYPE_NAME_(DateTime, "System.DateTime")
DROMAK_SYSTEM_TYPE_NAME_(TimeSpan, "System.TimeSpan")
DROMAK_SYSTEM_TYPE_NAME_(Json, "System.Object")
DROMAK_SYSTEM_TYPE_NAME_(Value, "System.Object")
#undef DROMAK_SYSTEM_TYPE_NAME_

template <class T>
std::string FullTypeName() {
  return TypeNameOf<T>::Full();
}
// The binary snapshots' tag: "Int32", "List_BuildingsData", "Dictionary_String_List_Int32".
template <class T>
std::string TypeTag() {
  return TypeTagOf(FullTypeName<T>());
}

// Arguments name themselves by recursion: std::optional<int> gives System.Nullable`1 with the
// argument System.Int32. The figure after the backtick is the number of type arguments.
template <class T>
struct TypeNameOf<std::optional<T>> {
  static std::string Full() { return GenericTypeName("System.Nullable`1", {FullTypeName<T>()}); }
};
// Pointers add nothing to the name: a vector of std::unique_ptr<T> is named as a List of T, and so
// is a vector of std::shared_ptr<T>.
template <class T>
struct TypeNameOf<std::unique_ptr<T>> : TypeNameOf<T> {};
template <class T>
struct TypeNameOf<std::shared_ptr<T>> : TypeNameOf<T> {};
template <class T, class A>
struct TypeNameOf<std::vector<T, A>> {
  static std::string Full() {
    return GenericTypeName("System.Collections.Generic.List`1", {FullTypeName<T>()});
  }
};
template <class K, class V>
struct TypeNameOf<std::pair<K, V>> {
  static std::string Full() {
    return GenericTypeName("System.Collections.Generic.KeyValuePair`2",
                           {FullTypeName<K>(), FullTypeName<V>()});
  }
};
// The set kinds below share this name, so exchanging one for another leaves the name as it was.
// Comparators, hashers and allocators do not enter it.
template <class T>
struct SetTypeName {
  static std::string Full() {
    return GenericTypeName("System.Collections.Generic.HashSet`1", {FullTypeName<typename T::value_type>()});
  }
};
template <class T, class... R>
struct TypeNameOf<std::set<T, R...>> : SetTypeName<std::set<T, R...>> {};
template <class T, class... R>
struct TypeNameOf<std::unordered_set<T, R...>> : SetTypeName<std::unordered_set<T, R...>> {};
template <class T, class... R>
struct TypeNameOf<OrderedSet<T, R...>> : SetTypeName<OrderedSet<T, R...>> {};
// A std::map<std::string, int> is a Dictionary`2 of System.String and System.Int32, and so is an
// OrderedDictionary with the same key and value types.
template <class T>
struct MapTypeName {
  static std::string Full() {
    return GenericTypeName("System.Collections.Generic.Dictionary`2",
                           {FullTypeName<typename T::key_type>(), FullTypeName<typename T::mapped_type>()});
  }
};
template <class K, class V, class... R>
struct TypeNameOf<std::map<K, V, R...>> : MapTypeName<std::map<K, V, R...>> {};
template <class K, class V, class... R>
struct TypeNameOf<std::unordered_map<K, V, R...>> : MapTypeName<std::unordered_map<K, V, R...>> {};
template <class K, class V, class... R>
struct TypeNameOf<OrderedDictionary<K, V, R...>> : MapTypeName<OrderedDictionary<K, V, R...>> {};

// ---------------------------------------------------------------------------------------------------
// Codecs

// What a JSON null does to a member of the kind (under NullHandling::Standard).
enum class NullRead { Fail, Clear, Self };

// The way in for a value that may be null. Under KeepDefault a null leaves `out` untouched.
// Otherwise kNull decides: an int fails, a std::string or a vector becomes empty, and an optional
// or a pointer sees the null itself and resets. Calling Codec<T>::Read directly skips this, so
// such a caller must have dealt with null already.
template <class T>
void ReadValue(const Json& in, T& out, ReadContext& ctx) {
  if (node::KindOf(in) == Kind::Null) {
    if (ctx.settings.nulls == NullHandling::KeepDefault) return;
    if constexpr (Codec<T>::kNull == NullRead::Self) {
      Codec<T>::Read(in, out, ctx);
    } else if constexpr (Codec<T>::kNull == NullRead::Clear) {
      out = T{};
    } else {
      detail::FailConvert(in, FullTypeName<T>());
    }
    return;
  }
  Codec<T>::Read(in, out, ctx);
}

// This side has no null rule: codecs whose type can hold nothing, such as optionals and pointers,
// write the null themselves.
template <class T>
void WriteValue(const T& value, Output& out, WriteContext& ctx) {
  Codec<T>::Write(value, out, ctx);
}

template <>
struct Codec<bool> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(bool v, Output& out, WriteContext&) { out.Bool(v); }
  static void Read(const Json& in, bool& v, ReadContext& ctx) { v = node::ReadBool(in, ctx); }
};

// bool and the character types are integral in C++ but left out here, and bool has its own codec.
// signed char and unsigned char still count, as 8-bit numbers.
template <class T>
concept IntegerMember =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <IntegerMember T>
struct Codec<T> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(T v, Output& out, WriteContext&) {
    // The two signs go separate ways because the upper half of the unsigned 64-bit range does not
    // fit a signed 64-bit integer.
    if constexpr (std::is_signed_v<T>) {
      out.Int(v);
    } else {
      node::SetUInt(out, v);
    }
  }
  static void Read(const Json& in, T& v, ReadContext& ctx) {
    if constexpr (std::is_signed_v<T>) {
      // T's own limits go along, -128 to 127 for signed char, so a result within them survives the
      // cast. The name function is passed by address, so no string is built here for each number
      // read.
      v = static_cast<T>(node::ReadInteger(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                           &FullTypeName<T>, ctx));
    } else {
      v = static_cast<T>(node::ReadUnsigned(in, std::numeric_limits<T>::max(), &FullTypeName<T>, ctx));
    }
  }
};

template <>
struct Codec<float> {
  static constexpr NullRead kNull = NullRead::Fail;
  // Handed over as a float and not widened first: as a double, 0.1f is 0.10000000149011612.
  static void Write(float v, Output& out, WriteContext&) { node::SetFloat(out, v); }
  static void Read(const Json& in, float& v, ReadContext& ctx) { v = node::ReadFloat(in, ctx); }
};

template <>
struct Codec<double> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(double v, Output& out, WriteContext&) { node::SetDouble(out, v); }
  static void Read(const Json& in, double& v, ReadContext& ctx) { v = node::ReadDouble(in, ctx); }
};

template <>
struct Codec<Decimal> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(const Decimal& v, Output& out, WriteContext&) { node::WriteDecimal(out, v); }
  static void Read(const Json& in, Decimal& v, ReadContext& ctx) { v = node::ReadDecimal(in, ctx); }
};

template <>
struct Codec<std::string> {
  // Null reads as an empty text, and an empty text is written as text, so the difference is lost.
  // A std::optional<std::string> keeps it.
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const std::string& v, Output& out, WriteContext&) { out.String(v); }
  static void Read(const Json& in, std::string& v, ReadContext& ctx) { v = node::ReadString(in, ctx); }
};

template <DeclaredEnum E>
struct Codec<E> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(E v, Output& out, WriteContext& ctx) {
    // The value travels as bits beside the type's EnumInfo, so the same call serves enumerations
    // of different underlying types.
    node::WriteEnum(out, EnumInfoOf<E>(), EnumToBits(v), ctx);
  }
  static void Read(const Json& in, E& v, ReadContext& ctx) {
    v = EnumFromBits<E>(node::ReadEnum(in, EnumInfoOf<E>(), ctx));
  }
};

template <>
struct Codec<DateTime> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(DateTime v, Output& out, WriteContext&) { node::WriteDate(out, v); }
  static void Read(const Json& in, DateTime& v, ReadContext& ctx) { v = node::ReadDate(in, ctx); }
};

template <>
struct Codec<TimeSpan> {
  static constexpr NullRead kNull = NullRead::Fail;
  static void Write(TimeSpan v, Output& out, WriteContext&) { node::WriteDuration(out, v); }
  static void Read(const Json& in, TimeSpan& v, ReadContext& ctx) { v = node::ReadDuration(in, ctx); }
};

// A JSON value kept as it is.
template <class T>
requires std::same_as<T, Json>
struct Codec<T> {
  // Null is a JSON value like the others, so it is stored rather than refused.
  static constexpr NullRead kNull = NullRead::Self;
  static void Write(const T& v, Output& out, WriteContext&) { out.Value(v); }
  static void Read(const Json& in, T& v, ReadContext&) { node::Assign(v, in); }
};

// A boxed value: written as what it holds, read as the JSON reader boxes values.
template <class T>
requires std::same_as<T, Value>
struct Codec<T> {
  // As a constrained template this body is compiled only when used, so the bare declaration of
  // Value above suffices.
  static constexpr NullRead kNull = NullRead::Self;
  static void Write(const T& v, Output& out, WriteContext& ctx) { node::WriteBoxed(out, v, ctx); }
  static void Read(const Json& in, T& v, ReadContext&) { node::ReadBoxed(in, v); }
};

template <class T>
struct Codec<std::optional<T>> {
  static constexpr NullRead kNull = NullRead::Self;
  static void Write(const std::optional<T>& v, Output& out, WriteContext& ctx) {
    if (v) {
      Codec<T>::Write(*v, out, ctx);
    } else {
      out.Null();
    }
  }
  static void Read(const Json& in, std::optional<T>& v, ReadContext& ctx) {
    if (node::KindOf(in) == Kind::Null) {
      v.reset();
      return;
    }
    // Null is settled above, so the inner codec is called directly. Reading into a local first
    // leaves `v` as it was if that throws.
    T value{};
    Codec<T>::Read(in, value, ctx);
    v = std::move(value);
  }
};

namespace detail {
// `info` must describe exactly the type found at `record`, because a void pointer carries no type
// to check against.
void WriteRecord(const RecordInfo& info, const void* record, Output& out, WriteContext& ctx);
// Reads the members into `record`; with type names on, a "$type" must name this type or a derived one.
void ReadRecord(const RecordInfo& info, const Json& in, void* record, ReadContext& ctx);
// The object's runtime type decides the members and, where it differs from `declared`, the "$type".
void WritePolymorphic(const RecordInfo& declared, const std::type_info& runtime, const void* mostDerived,
                      Output& out, WriteContext& ctx);
// A new object of the type "$type" names (or of `declared`), up-cast to `declared`.
void* ReadPolymorphic(const RecordInfo& declared, bool allowDerived, const Json& in, ReadContext& ctx);

// The caller names T, so the codec follows the container's declared element type even where
// iteration yields a proxy, as std::vector<bool> may.
template <class T, class Range>
void WriteElements(const Range& elements, Output& out, WriteContext& ctx) {
  std::size_t index = 0;
  for (const auto& element : elements) {
    try {
      Codec<T>::Write(element, out, ctx);
    } catch (Failure& failure) {
      // Caught by reference and rethrown with a bare throw, so the index stays on the same
      // Failure. Inner levels add first: when element 1 of a list under the key "a" fails, the
      // list adds 1 and then the map adds "a".
      failure.AddIndex(index);
      throw;
    }
    ++index;
  }
}

// Finds the start of the complete object, which can differ from `p` when T is not its first base.
// That address belongs with the runtime type that typeid reports. dynamic_cast to void needs a
// polymorphic type, so for others `p` itself is the answer.
template <class T>
const void* MostDerived(const T* p) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(p);
  } else {
    return p;
  }
}
}  // namespace detail

template <Record T>
struct Codec<T> {
  // A record held by value is exactly a T, so its static info is enough and no runtime type is
  // looked up, unlike in PointerCodec. Null turns it into a default T.
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const T& v, Output& out, WriteContext& ctx) {
    detail::WriteRecord(RecordInfoOf<T>(), &v, out, ctx);
  }
  // A fresh record, so members the text leaves out keep construction defaults.
  static void Read(const Json& in, T& v, ReadContext& ctx) {
    T fresh{};
    detail::ReadRecord(RecordInfoOf<T>(), in, &fresh, ctx);
    v = std::move(fresh);
  }
};

// Owning pointers to records hold derived records too; deleting those needs a virtual destructor.
template <class P, class T>
struct PointerCodec {
  static constexpr NullRead kNull = NullRead::Self;
  static void Write(const P& p, Output& out, WriteContext& ctx) {
    // Has to come before typeid(*p), which throws std::bad_typeid for a null pointer to a
    // polymorphic type.
    if (!p) {
      out.Null();
      return;
    }
    detail::WritePolymorphic(RecordInfoOf<T>(), typeid(*p), detail::MostDerived(p.get()), out, ctx);
  }
  static void Read(const Json& in, P& p, ReadContext& ctx) {
    if (node::KindOf(in) == Kind::Null) {
      p.reset();
      return;
    }
    void* object = detail::ReadPolymorphic(RecordInfoOf<T>(), std::has_virtual_destructor_v<T>, in, ctx);
    // The pointer already addresses the T part, so static_cast restores it. The address of a
    // derived object could be off under multiple inheritance. `p` takes ownership of a new object;
    // the old one is let go, not filled in, so other shared_ptr owners keep its old contents.
    p = P(static_cast<T*>(object));
  }
};
template <Record T>
struct Codec<std::unique_ptr<T>> : PointerCodec<std::unique_ptr<T>, T> {};
template <Record T>
struct Codec<std::shared_ptr<T>> : PointerCodec<std::shared_ptr<T>, T> {};

template <class T, class A>
struct Codec<std::vector<T, A>> {
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const std::vector<T, A>& v, Output& out, WriteContext& ctx) {
    out.BeginArray(v.size());
    detail::WriteElements<T>(v, out, ctx);
    out.EndArray();
  }
  static void Read(const Json& in, std::vector<T, A>& v, ReadContext& ctx) {
    // The loop reads through the node that ArrayOf() answers, not through `in`.
    const Json& array = node::ArrayOf(in, &FullTypeName<std::vector<T, A>>);
    std::vector<T, A> fresh;
    std::size_t size = node::Size(array);
    fresh.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      // Each round starts from T{}. Under KeepDefault a null element stays at that and is still
      // appended, so [1, null, 3] read into ints gives 1, 0, 3. Under Standard it fails with index
      // 1.
      T element{};
      try {
        ReadValue(node::At(array, i), element, ctx);
      } catch (detail::Failure& failure) {
        failure.AddIndex(i);
        throw;
      }
      // Moving lets element types that can't be copied, such as std::unique_ptr, be read as well.
      fresh.push_back(std::move(element));
    }
    v = std::move(fresh);
  }
};

// Sets: written as arrays in their enumeration order; a repeated element reads once.
template <class S>
struct SetCodec {
  using T = typename S::value_type;
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const S& v, Output& out, WriteContext& ctx) {
    // Chosen by what the set type offers: Count() where it exists, else size(). The count is given
    // ahead of the elements.
    if constexpr (requires { v.Count(); }) {
      out.BeginArray(v.Count());
    } else {
      out.BeginArray(v.size());
    }
    detail::WriteElements<T>(v, out, ctx);
    out.EndArray();
  }
  static void Read(const Json& in, S& v, ReadContext& ctx) {
    const Json& array = node::ArrayOf(in, &FullTypeName<S>);
    S fresh;
    for (std::size_t i = 0, size = node::Size(array); i < size; ++i) {
      T element{};
      try {
        ReadValue(node::At(array, i), element, ctx);
      } catch (detail::Failure& failure) {
        // `i` is the place in the JSON array, not in the set. For [4, 4, null] read into ints
        // under Standard, the index is 2 although the set holds one element.
        failure.AddIndex(i);
        throw;
      }
      // The requires expression is checked at compile time and never run, so the element is moved
      // only once.
      if constexpr (requires { fresh.Add(std::move(element)); }) {
        fresh.Add(std::move(element));
      } else {
        fresh.insert(std::move(element));
      }
    }
    v = std::move(fresh);
  }
};
template <class T, class... R>
struct Codec<std::set<T, R...>> : SetCodec<std::set<T, R...>> {};
template <class T, class... R>
struct Codec<std::unordered_set<T, R...>> : SetCodec<std::unordered_set<T, R...>> {};
template <class T, class... R>
struct Codec<OrderedSet<T, R...>> : SetCodec<OrderedSet<T, R...>> {};

// Dictionary keys: texts as they are, integers in invariant decimal, enumerations by name. Write answers
// the key's text, kept in `scratch` when it has to be made.
template <class K>
struct KeyCodec;
template <>
struct KeyCodec<std::string> {
  // The view points into the dictionary's own key, so it lasts as long as that key does and
  // nothing is copied.
  static std::string_view Write(const std::string& key, std::string&) { return key; }
  static std::string Read(std::string_view key) { return std::string(key); }
};
template <IntegerMember K>
struct KeyCodec<K> {
  static std::string_view Write(K key, std::string& scratch) {
    // Narrow integers are promoted to int, so an unsigned char of 7 becomes "7". The view is good
    // until the next key overwrites `scratch`.
    scratch = std::to_string(key);
    return scratch;
  }
  static K Read(std::string_view key) {
    if constexpr (std::is_signed_v<K>) {
      // Names in JSON are text, so the number is parsed back, with K's own limits as for a member.
      return static_cast<K>(node::ReadIntegerKey(key, std::numeric_limits<K>::min(),
                                                 std::numeric_limits<K>::max(), &FullTypeName<K>));
    } else {
      return static_cast<K>(node::ReadUnsignedKey(key, std::numeric_limits<K>::max(), &FullTypeName<K>));
    }
  }
};
template <DeclaredEnum K>
struct KeyCodec<K> {
  static std::string_view Write(K key, std::string& scratch) {
    // A value with a member name uses that name; any other gets its text from Enum::ToString,
    // which `scratch` keeps alive for the returned view.
    if (const auto member = EnumInfoOf<K>().MemberName(engine::detail::EnumBits(key))) return *member;
    scratch = Enum::ToString(key);
    return scratch;
  }
  static K Read(std::string_view key) { return EnumFromBits<K>(node::ReadEnumKey(key, EnumInfoOf<K>())); }
};

// Dictionaries: JSON objects with members in the dictionary's enumeration order; read in text order,
// a repeated key keeping the last value.
template <class M>
struct MapCodec {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const M& m, Output& out, WriteContext& ctx) {
    if constexpr (requires { m.Count(); }) {
      out.BeginObject(m.Count());
    } else {
      out.BeginObject(m.size());
    }
    // One buffer serves all keys in turn. `name` may point into it and is needed up to the catch
    // below, before the next key is made; a nested dictionary has a buffer of its own.
    std::string scratch;
    for (const auto& [key, value] : m) {
      const std::string_view name = KeyCodec<K>::Write(key, scratch);
      out.Key(name);
      try {
        Codec<V>::Write(value, out, ctx);
      } catch (detail::Failure& failure) {
        failure.AddMember(name);
        throw;
      }
    }
    out.EndObject();
  }
  static void Read(const Json& in, M& m, ReadContext& ctx) {
    if (node::KindOf(in) != Kind::Object) detail::FailShape(in, FullTypeName<M>(), "object");
    M fresh;
    for (std::size_t i = 0, size = node::Size(in); i < size; ++i) {
      std::string_view name = node::NameAt(in, i);
      try {
        // Parsed inside the try, so a key that can't be read is reported under its own text, just
        // as a bad value is.
        K key = KeyCodec<K>::Read(name);
        // A null value under KeepDefault does not drop the entry: the key is stored with V{}.
        V value{};
        ReadValue(node::ValueAt(in, i), value, ctx);
        if constexpr (requires { fresh.Set(key, std::move(value)); }) {
          fresh.Set(key, std::move(value));
        } else {
          // Plain insert() would keep the first of two equal keys instead of the last.
          fresh.insert_or_assign(std::move(key), std::move(value));
        }
      } catch (detail::Failure& failure) {
        failure.AddMember(name);
        throw;
      }
    }
    m = std::move(fresh);
  }
};
template <class K, class V, class... R>
struct Codec<std::map<K, V, R...>> : MapCodec<std::map<K, V, R...>> {};
template <class K, class V, class... R>
struct Codec<std::unordered_map<K, V, R...>> : MapCodec<std::unordered_map<K, V, R...>> {};
template <class K, class V, class... R>
struct Codec<OrderedDictionary<K, V, R...>> : MapCodec<OrderedDictionary<K, V, R...>> {};

// A key-value pair: {"Key": ..., "Value": ...}.
template <class K, class V>
struct Codec<std::pair<K, V>> {
  static constexpr NullRead kNull = NullRead::Clear;
  static void Write(const std::pair<K, V>& p, Output& out, WriteContext& ctx) {
    out.BeginObject(2);
    out.Key("Key");
    Codec<K>::Write(p.first, out, ctx);
    out.Key("Value");
    Codec<V>::Write(p.second, out, ctx);
    out.EndObject();
  }
  static void Read(const Json& in, std::pair<K, V>& p, ReadContext& ctx) {
    if (node::KindOf(in) != Kind::Object) detail::FailShape(in, FullTypeName<std::pair<K, V>>(), "object");
    std::pair<K, V> fresh{};
    // Found by name, so the order in the text does not matter. A missing part keeps its default:
    // {"Key": 3} read into a pair of ints gives (3, 0).
    ReadPart(in, "Key", fresh.first, ctx);
    ReadPart(in, "Value", fresh.second, ctx);
    p = std::move(fresh);
  }

 private:
  template <class X>
  static void ReadPart(const Json& in, std::string_view name, X& out, ReadContext& ctx) {
    const Json* part = node::FindMember(in, name);
    // Missing and null differ: a missing part is passed over, while a null goes through
    // ReadValue() and may fail.
    if (!part) return;
    try {
      ReadValue(*part, out, ctx);
    } catch (detail::Failure& failure) {
      failure.AddMember(name);
      throw;
    }
  }
};

}  // namespace engine::serialization
