#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/serialization/Record.h"
#include "engine/serialization/Settings.h"

// The typed serializer: records (Record.h) and the member kinds of Codecs.h to and from JSON under one
// of the settings objects. Failures to convert raise JsonSerializationError "<message> Path '<path>'.";
// malformed text raises JsonReaderError.
namespace engine::serialization {

namespace detail {
[[noreturn]] void Rethrow(const Failure& failure);
bool IsBlank(std::string_view text);
// Parses text for a typed read: comments as the settings allow, float texts kept when asked.
Json ParseForRead(std::string_view text, const JsonSettings& settings, NumberTexts& texts);

template <class T>
T ReadRoot(const Json& token, const JsonSettings& settings, const NumberTexts* texts) {
  T value{};
  ReadContext ctx{settings, texts};
  try {
    ReadValue(token, value, ctx);
  } catch (const Failure& failure) {
    Rethrow(failure);
  }
  return value;
}

template <class T>
void WriteRoot(const T& value, Output& out, const JsonSettings& settings) {
  WriteContext ctx{settings};
  try {
    Codec<T>::Write(value, out, ctx);
  } catch (const Failure& failure) {
    Rethrow(failure);
  }
}
}  // namespace detail

template <class T>
Json ToJson(const T& value, const JsonSettings& settings) {
  Json out;
  json::TreeOutput tree(out);
  detail::WriteRoot(value, tree, settings);
  return out;
}

// Compact text unless the settings ask for indentation. Compact text is written straight from the
// value, without a tree: the same bytes as json::Write(ToJson(value, settings)).
template <class T>
std::string Serialize(const T& value, const JsonSettings& settings) {
  if (settings.indented) return json::WriteIndented(ToJson(value, settings));
  json::TextOutput text;
  detail::WriteRoot(value, text, settings);
  return std::move(text).Take();
}

// A JSON null gives a default-constructed value.
template <class T>
T FromJson(const Json& token, const JsonSettings& settings) {
  return detail::ReadRoot<T>(token, settings, nullptr);
}

// Blank text or the literal null gives nothing.
template <class T>
std::optional<T> Deserialize(std::string_view text, const JsonSettings& settings) {
  if (detail::IsBlank(text)) return std::nullopt;
  NumberTexts texts;
  Json root = detail::ParseForRead(text, settings, texts);
  if (root.is_null()) return std::nullopt;
  return detail::ReadRoot<T>(root, settings, settings.keepNumberText ? &texts : nullptr);
}

// The object model's names for the same two directions.
template <class T>
Json FromObject(const T& value, const JsonSettings& settings) {
  return ToJson(value, settings);
}
template <class T>
T ToObject(const Json& token, const JsonSettings& settings) {
  return FromJson<T>(token, settings);
}

// Written and read back with the save settings.
template <class T>
T DeepClone(const T& value) {
  const JsonSettings settings = JsonSettings::Save();
  return FromJson<T>(ToJson(value, settings), settings);
}

// Appends "$type" = full name + ", " + module as the object's last member, unless it has one.
void AddRootTypeTag(Json& object, std::string_view fullName, std::string_view module = kGameModule);

// The model as an object with its root type tag; the model's type should be registered.
template <class T>
Json ToJsonWithRootTag(const T& model, const JsonSettings& settings, std::string_view module = kGameModule) {
  Json object = ToJson(model, settings);
  AddRootTypeTag(object, FullTypeName<T>(), module);
  return object;
}

// The compact text of ToJsonWithRootTag, written without a tree.
template <class T>
std::string SerializeWithRootTag(const T& model, const JsonSettings& settings,
                                 std::string_view module = kGameModule) {
  json::TextOutput text;
  detail::WriteRoot(model, text, settings);
  if (!text.RootHasTypeTag()) text.AddRootMember("$type", FullTypeName<T>() + ", " + std::string(module));
  return std::move(text).Take();
}

}  // namespace engine::serialization
