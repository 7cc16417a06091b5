#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/collections/OrderedDictionary.h"

// Parsing the `item` text of a configuration row into keys.
namespace TrackerKeys {

// The text without blanks.
std::string RemoveBlanks(std::string_view text);
// The pieces between commas of the text without blanks, empty pieces kept.
std::vector<std::string> SplitKeys(std::string_view text);
// A decimal whole number, blanks around and a sign allowed.
std::optional<std::int32_t> WholeNumber(std::string_view text);
// Logs that the row lists a key twice (the key is kept once) or lists a card piece that is no whole number.
void WarnRepeatedKey(std::string_view owner, std::string_view rowId, std::string_view key);
void WarnNotWholeNumber(std::string_view owner, std::string_view rowId, std::string_view piece);

// Adds each piece with 0, a repeated one once.
template <class V>
void AddTextKeys(engine::OrderedDictionary<std::string, V>& keys, std::string_view item, std::string_view owner,
                 std::string_view rowId) {
  for (const std::string& piece : SplitKeys(item)) {
    if (!keys.TryAdd(piece, V{})) WarnRepeatedKey(owner, rowId, piece);
  }
}

// Adds each piece that reads as a whole number; the others are dropped with a warning.
template <class V>
void AddNumberKeys(engine::OrderedDictionary<std::int32_t, V>& keys, std::string_view item, std::string_view owner,
                   std::string_view rowId) {
  for (const std::string& piece : SplitKeys(item)) {
    const auto number = WholeNumber(piece);
    if (!number) {
      WarnNotWholeNumber(owner, rowId, piece);
    } else if (!keys.TryAdd(*number, V{})) {
      WarnRepeatedKey(owner, rowId, piece);
    }
  }
}

// Adds each piece that names a member in any case; names that do not parse are dropped silently.
template <class E, class V>
void AddEnumKeys(engine::OrderedDictionary<E, V>& keys, std::string_view item, std::string_view owner,
                 std::string_view rowId) {
  for (const std::string& piece : SplitKeys(item)) {
    E key{};
    if (piece.empty() || !engine::Enum::TryParse(piece, key, true)) continue;
    if (!keys.TryAdd(key, V{})) WarnRepeatedKey(owner, rowId, piece);
  }
}

}  // namespace TrackerKeys
