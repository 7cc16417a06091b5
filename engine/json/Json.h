#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"
#include "engine/json/JsonLibrary.h"
#include "engine/json/Limits.h"
#include "engine/math/Vector2.h"

// The JSON object model. Objects keep member order: parsing keeps the text's order, setting an
// existing member replaces its value in place, a new member is appended, erasing closes the gap, and a
// member repeated in the text keeps its first place with its last value. Copies are deep (`Json b = a`)
// and DeepEquals compares structure. Date-like strings stay strings.
namespace engine::json {

struct ParseOptions {
  // `//` and `/* */` comments, for the data files the build ships; everything else reads strict JSON.
  bool allowComments = false;
};

// One JSON value; a leading UTF-8 byte-order mark is skipped and only white space may follow. Arrays
// and objects nested deeper than kMaxDepth make the text malformed. Throws JsonReaderError whose
// message is the reader's ("parse error at line 1, column 5: ...").
Json Parse(std::string_view text, const ParseOptions& options = {});
// Nothing on malformed text, with the reader's message in `error` when given.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr,
                             const ParseOptions& options = {});

// Compact text: no spaces, no line breaks. Non-ASCII stays raw UTF-8, control characters are escaped,
// invalid UTF-8 becomes U+FFFD; never throws. Integers are written in decimal, floats in round-trip
// text with ".0" when integral.
std::string Write(const Json& value);
// Two-space indentation, "\n" line breaks and `"key": value`.
std::string WriteIndented(const Json& value);

Kind KindOf(const Json& value);
// "Null", "Boolean", "Integer", "Float", "String", "Array", "Object".
std::string_view KindName(Kind kind);

// The member's value; null when `object` is not an object or has no such member.
const Json* Find(const Json& object, std::string_view name);
Json* Find(Json& object, std::string_view name);
// The exact member if present, else the first member whose name equals ignoring case (ordinal).
const Json* FindIgnoreCase(const Json& object, std::string_view name);
Json* FindIgnoreCase(Json& object, std::string_view name);

// The member's number into `into` when it is one; `into` is left alone otherwise. True when read.
bool ReadNumber(const Json& object, std::string_view name, float& into);
// A member written as an array of `count` numbers into `into`; left alone unless it is exactly that.
bool ReadNumbers(const Json& object, std::string_view name, float* into, std::size_t count);
// The same for a pair of numbers.
bool ReadVector2(const Json& object, std::string_view name, Vector2& into);
// The member's text into `into` when it is a string; `into` is left alone otherwise.
bool ReadText(const Json& object, std::string_view name, std::string& into);

// Same kinds and contents: numbers by value (2 equals 2.0), arrays in order, objects by member names
// whatever their order.
bool DeepEquals(const Json& a, const Json& b);

// Absent, null, an empty array, an empty object or an empty string.
bool IsNullOrEmpty(const Json* token);
inline bool IsNullOrEmpty(const Json& token) {
  return IsNullOrEmpty(&token);
}

// The array itself, or the "$values" array of an object written as {"$type": ..., "$values": [...]};
// null for anything else.
const Json* AsArray(const Json& token);

// JSON text kept inside a string member: the parsed value; nothing when the member is absent, null or
// not a string. Throws JsonReaderError when the text is not JSON.
std::optional<Json> ParseEmbedded(const Json& object, std::string_view name);
// Stores `value` as compact JSON text in the string member `name` (added when missing).
void SetEmbedded(Json& object, std::string_view name, const Json& value);

}  // namespace engine::json
