#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/collections/Version.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/ui/Graphic.h"

// Extensions on streams, strings, colours, vectors, transforms and versions. Stream, string, colour and
// version helpers are safe on any thread; the transform helpers are main-thread only like the scene.
class VezaExtensions {
 public:
  // --- Length-prefixed strings over byte streams ---

  // The four bytes of `v`, lowest first.
  static void WriteInt32(engine::BinaryWriter& stream, std::int32_t v);
  // Four bytes, lowest first. A byte past the end of the stream reads as -1 (the stream's end marker),
  // so a value cut short comes out negative instead of failing here.
  static std::int32_t ReadInt32(engine::BinaryReader& stream);
  // The UTF-8 byte count as WriteInt32, then the bytes.
  static void WriteString(engine::BinaryWriter& stream, std::string_view v);
  // A count as ReadInt32, then that many bytes as UTF-8 (invalid sequences become U+FFFD). A negative
  // count raises IOError; a count past the end of the stream EndOfStream.
  static std::string ReadString(engine::BinaryReader& stream);

  // --- Versions ---

  // major × 10^9 + minor × 10^6 + build × 10^3 + revision, wrapping in 32 bits; a component the text
  // leaves out counts as -1, so "1.40.0" is 1,039,999,999.
  static std::int32_t IntValue(const engine::Version& version);

  // --- Texts ---

  // "<color=#RRGGBB>" + s + "</color>", alpha dropped.
  static std::string Color(std::string_view s, engine::Color color);
  // The first maxSymbols characters (UTF-16 units, never half a surrogate pair) and "..", or `s` as it
  // is when -1 or at least its length. Below -1 raises ArgumentOutOfRange.
  static std::string LimitTextLengthWithDots(std::string_view s, int maxSymbols = -1);

  // "List(count:N) { a;b;c }", each item by `selector`, "NULL" for an absent item (null pointer, empty
  // optional); "List { NULL }" for an absent list.
  template <class T, class Selector>
  static std::string ToListString(const std::vector<T>* list, Selector selector);
  template <class T, class Selector>
  static std::string ToListString(const std::vector<T>& list, Selector selector) {
    return ToListString(&list, selector);
  }
  // Items by their default text in the current culture.
  template <class T>
  static std::string ToListString(const std::vector<T>& list) {
    return ToListString(&list, [](const auto& item) { return DefaultText(engine::Value(item)); });
  }

  // "Type: <short type name>", then "<member>: <value>" for every member of a record, each line ending
  // in "\n"; absent values show "NULL". Values show their default text; nested records and lists show
  // their compact JSON.
  template <class T>
  static std::string DumpPropsFields(const T& obj);

  // A deep copy through the save serializer, so the whole object graph is copied.
  template <class T>
  static T DeepClone(const T& obj) {
    return engine::serialization::DeepClone(obj);
  }

  // --- Colours and vectors ---

  static engine::Color SetA(engine::Color color, float a) {
    color.a = a;
    return color;
  }
  static engine::Vector2 Add(engine::Vector2 v, float f) { return {v.x + f, v.y + f}; }
  static engine::Vector3 Add(engine::Vector3 v, float f) { return {v.x + f, v.y + f, v.z + f}; }

  // --- UI ---

  // Shows (alpha 1, blocks raycasts) or hides (alpha 0, lets raycasts through) everything under `group`.
  static void EnableGroup(engine::ui::CanvasGroup& group, bool enable);

  // --- Transforms ---

  // Destroys the object of every child of `t`, in child order. Destruction happens at the end of the
  // frame, so the children stay in place meanwhile.
  static void DestroyAllChildren(engine::Transform& t);

  // The first T on `t` or its ancestors, active or not, climbing no higher than the child of
  // `untilTransform` (which is not searched) and stopping at the root; null when none.
  template <class T>
  static T* GetComponentInParentUntil(const engine::Transform& t, const engine::Transform* untilTransform) {
    for (const engine::Transform* current = &t; current && current != untilTransform;
         current = current->parent()) {
      if (T* found = current->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

 private:
  static std::string DefaultText(const engine::Value& value);
  static std::string MemberText(const engine::Json& token);
  static std::string DumpHeader(const std::string& fullTypeName);

  template <class T>
  static std::optional<std::string> ItemText(const T& item, const auto& selector) {
    if constexpr (std::is_pointer_v<T>) {
      if (item == nullptr) return std::nullopt;
    } else if constexpr (requires { item.has_value(); }) {
      if (!item.has_value()) return std::nullopt;
    } else if constexpr (requires {
                           static_cast<bool>(item);
                           item.get();
                         }) {
      if (!static_cast<bool>(item)) return std::nullopt;
    }
    return std::string(selector(item));
  }
};

template <class T, class Selector>
std::string VezaExtensions::ToListString(const std::vector<T>* list, Selector selector) {
  if (list == nullptr) return "List { NULL }";
  std::string out = "List(count:" + std::to_string(list->size()) + ") { ";
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (i > 0) out += ';';
    out += ItemText((*list)[i], selector).value_or("NULL");
  }
  out += " }";
  return out;
}

template <class T>
std::string VezaExtensions::DumpPropsFields(const T& obj) {
  namespace ser = engine::serialization;
  // Plain settings write every member, absent ones as null; enumerations by name read like their text.
  ser::JsonSettings settings = ser::JsonSettings::Plain();
  settings.enums = ser::EnumFormat::Name;
  const engine::Json object = ser::ToJson(obj, settings);
  std::string out = DumpHeader(ser::FullTypeName<T>());
  for (const auto& [name, value] : object.items()) out += name + ": " + MemberText(value) + "\n";
  return out;
}
