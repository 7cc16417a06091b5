/*
 * Parses, writes, searches and compares JSON trees on top of nlohmann's library. Both parse
 * functions go through the depth-limited builder and differ in how they report failure: Parse
 * throws JsonReaderError, TryParse returns nothing and can hand back the message. Member lookups
 * all end in FindIn, and the Read helpers, AsArray and the embedded-text functions build on Find,
 * so a missing member and a token that is not an object look the same to them.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <string_view>

#include "engine/Exception.h"
#include "engine/enum/TextHelpers.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonOutput.h"

namespace engine::json {
namespace {

// nlohmann prefixes "[json.exception.parse_error.101] "; the rest is the reader's own message.
std::string ReaderMessage(const nlohmann::json::exception& e) {
  std::string_view text = e.what();
  if (!text.empty() && text.front() == '[') {
    std::size_t close = text.find("] ");
    // Drops the bracket and the blank after it; a message without such a prefix is returned whole.
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

// One body serves const and mutable objects, with the constness of J carried through to the
// returned pointer.
template <class J>
J* FindIn(J& object, std::string_view name, bool ignoreCase) {
  if (!object.is_object()) return nullptr;
  auto& members =
      object
          .template get_ref<std::conditional_t<std::is_const_v<J>, const Json::object_t&, Json::object_t&>>();
  // The exact pass covers all members before case is ignored. With "ID" stored ahead of "id", a
  // search for "id" therefore still finds "id".
  for (auto& member : members) {
    if (member.first == name) return &member.second;
  }
  if (ignoreCase) {
    for (auto& member : members) {
      if (engine::detail::EqualsIgnoreCase(member.first, name)) return &member.second;
    }
  }
  return nullptr;
}

}  // namespace

namespace detail {
// Called by the builder in the middle of a parse. It throws the engine's own error, which is why
// TryParse has a second handler beside the one for nlohmann's exceptions.
void FailTooDeep() {
  throw JsonReaderError("parse error: arrays and objects nest deeper than " + std::to_string(kMaxDepth) +
                        " levels");
}
}  // namespace detail

Json Parse(std::string_view text, const ParseOptions& options) {
  try {
    return detail::ParseWithinDepth<Json>(text, options.allowComments);
  } catch (const nlohmann::json::exception& e) {
    throw JsonReaderError(ReaderMessage(e));
  }
}

std::optional<Json> TryParse(std::string_view text, std::string* error, const ParseOptions& options) {
  try {
    return detail::ParseWithinDepth<Json>(text, options.allowComments);
  } catch (const nlohmann::json::exception& e) {
    // `error` may be null, and it is left untouched when parsing succeeds.
    if (error) *error = ReaderMessage(e);
    return std::nullopt;
  } catch (const JsonReaderError& e) {
    if (error) *error = e.Message();
    return std::nullopt;
  }
}

std::string Write(const Json& value) {
  TextOutput text;
  text.Value(value);
  return std::move(text).Take();
}

std::string WriteIndented(const Json& value) {
  // Indents by two spaces and leaves non-ASCII characters unescaped. Invalid UTF-8 is written as
  // the replacement character, where the library's default handler would throw.
  return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

Kind KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      // Signed and unsigned storage share one kind, so code that extracts the value still has to
      // ask is_number_unsigned.
      return Kind::Integer;
    case Json::value_t::number_float:
      return Kind::Float;
    case Json::value_t::string:
      return Kind::String;
    case Json::value_t::array:
      return Kind::Array;
    case Json::value_t::object:
      return Kind::Object;
    default:
      // Besides null this takes in the library's binary and discarded values.
      return Kind::Null;
  }
}

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Null:
      return "Null";
    case Kind::Bool:
      return "Boolean";
    case Kind::Integer:
      return "Integer";
    case Kind::Float:
      return "Float";
    case Kind::String:
      return "String";
    case Kind::Array:
      return "Array";
    case Kind::Object:
      return "Object";
  }
  return "Null";
}

const Json* Find(const Json& object, std::string_view name) {
  return FindIn(object, name, false);
}
Json* Find(Json& object, std::string_view name) {
  return FindIn(object, name, false);
}
bool ReadNumber(const Json& object, std::string_view name, float& into) {
  const Json* value = Find(object, name);
  // A number written as a string does not count. On failure `into` keeps its value, so callers can
  // preload a default.
  if (!value || !value->is_number()) return false;
  into = value->get<float>();
  return true;
}

bool ReadNumbers(const Json& object, std::string_view name, float* into, std::size_t count) {
  const Json* value = Find(object, name);
  if (!value || !value->is_array() || value->size() != count) return false;
  // All items are checked before the first is stored, so [1, "x"] leaves `into` unchanged instead
  // of half written.
  for (const Json& item : *value)
    if (!item.is_number()) return false;
  for (std::size_t i = 0; i < count; ++i) into[i] = (*value)[i].get<float>();
  return true;
}

bool ReadVector2(const Json& object, std::string_view name, Vector2& into) {
  float pair[2];
  if (!ReadNumbers(object, name, pair, 2)) return false;
  into = {pair[0], pair[1]};
  return true;
}

bool ReadText(const Json& object, std::string_view name, std::string& into) {
  const Json* value = Find(object, name);
  if (!value || !value->is_string()) return false;
  into = value->get<std::string>();
  return true;
}

const Json* FindIgnoreCase(const Json& object, std::string_view name) {
  return FindIn(object, name, true);
}
Json* FindIgnoreCase(Json& object, std::string_view name) {
  return FindIn(object, name, true);
}

bool DeepEquals(const Json& a, const Json& b) {
  Kind ka = KindOf(a), kb = KindOf(b);
  bool numbers = (ka == Kind::Integer || ka == Kind::Float) && (kb == Kind::Integer || kb == Kind::Float);
  // Across number types the library compares by value, so 1 equals 1.0; this has to come before
  // the kind test, which would separate them.
  if (numbers) return a == b;
  if (ka != kb) return false;
  switch (ka) {
    case Kind::Array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!DeepEquals(a[i], b[i])) return false;
      }
      return true;
    }
    case Kind::Object: {
      if (a.size() != b.size()) return false;
      for (const auto& member : a.get_ref<const Json::object_t&>()) {
        // Members are matched by name, so their order does not matter. The size test above rules
        // out extra members in `b`.
        const Json* other = Find(b, member.first);
        if (!other || !DeepEquals(member.second, *other)) return false;
      }
      return true;
    }
    default:
      return a == b;
  }
}

bool IsNullOrEmpty(const Json* token) {
  if (token == nullptr || token->is_null()) return true;
  if (token->is_array() || token->is_object()) return token->empty();
  if (token->is_string()) return token->get_ref<const std::string&>().empty();
  // Numbers and booleans are never empty, not even 0 or false.
  return false;
}

const Json* AsArray(const Json& token) {
  if (token.is_array()) return &token;
  // Also accepts an object that wraps its array in a "$values" member; anything else gives null.
  const Json* values = Find(token, "$values");
  return values && values->is_array() ? values : nullptr;
}

std::optional<Json> ParseEmbedded(const Json& object, std::string_view name) {
  const Json* member = Find(object, name);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  // A missing or non-string member gives nothing, but a string holding malformed JSON throws
  // JsonReaderError from Parse.
  return Parse(member->get_ref<const std::string&>());
}

void SetEmbedded(Json& object, std::string_view name, const Json& value) {
  // An existing member is overwritten where it stands, whatever type it had.
  if (Json* member = Find(object, name)) {
    *member = Write(value);
  } else {
    // On a null token the library's operator[] first turns it into an object; on other non-objects
    // it throws.
    object[std::string(name)] = Write(value);
  }
}

}  // namespace engine::json
