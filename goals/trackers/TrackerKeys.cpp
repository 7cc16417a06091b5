/*
 * Turns the item text of a goal row into keys or a number and logs entries that cannot be used as
 * written. The key-adding templates build on SplitKeys, which strips blanks first.
 */
#include "goals/trackers/TrackerKeys.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

namespace TrackerKeys {

// Spaces and tabs go even from inside a key, so "a b" becomes "ab"; line breaks stay.
std::string RemoveBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text)
    if (c != ' ' && c != '\t') kept.push_back(c);
  return kept;
}

// There is at least one piece: "" gives one empty piece, and "a, b," gives "a", "b" and "".
std::vector<std::string> SplitKeys(std::string_view text) {
  const std::string kept = RemoveBlanks(text);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = kept.find(',', start);
    pieces.push_back(kept.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return pieces;
}

// An empty optional keeps failure apart from a real 0. The tile base relies on this to tell a tile
// count from a list of ids.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  std::int32_t value = 0;
  if (!engine::TryParseInt32(text, engine::CultureInfo::Invariant(), value)) return std::nullopt;
  return value;
}

void WarnRepeatedKey(std::string_view owner, std::string_view rowId, std::string_view key) {
  engine::Log::Warning(fmt::format("[{0}] {1}: the key \"{2}\" is listed more than once and is counted once.",
                                   owner, rowId, key));
}

void WarnNotWholeNumber(std::string_view owner, std::string_view rowId, std::string_view piece) {
  engine::Log::Warning(
      fmt::format("[{0}] {1}: \"{2}\" is no whole number and is left out of the list.", owner, rowId, piece));
}

}  // namespace TrackerKeys
