/*
 * Copies the Maps table out of the remote configs and answers lookups by district number or by map
 * id. The rows and their parsed tile lists are parallel vectors with the same index, and the id
 * map leads to that index. InitializeConfig fills all three and has to run before the lookups;
 * until then a number is out of range and an id is unknown, which is logged and answered with a
 * fallback.
 */
#include "board/MapsDataProvider.h"

#include <fmt/format.h>

#include "engine/Log.h"

// Without a further comma the end of the text closes the last piece, and `start` then passes the
// size and ends the loop. "a,,b" gives a and b; spaces are kept as part of an id.
std::vector<std::string> MapsDataProvider::ParseValues(std::string_view values) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start <= values.size()) {
    const std::size_t comma = std::min(values.find(',', start), values.size());
    if (comma > start) ids.emplace_back(values.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

void MapsDataProvider::InitializeConfig() {
  // Cleared before the table is asked for, so a missing table leaves the provider empty instead of
  // serving old rows.
  _rows.clear();
  _tilesByNumber.clear();
  _rowById.clear();
  const auto table = _remoteConfigs->GetData<std::vector<MapsData>>(ERemoteConfigs::Maps);
  if (!table) {
    engine::Log::Error("[MapsDataProvider] Config Maps is missing");
    return;
  }
  _rows = *table;
  for (std::size_t row = 0; row < _rows.size(); ++row) {
    const MapsData& map = _rows[row];
    _tilesByNumber.push_back(ParseValues(map.Values));
    // emplace keeps the existing entry, so a repeated id still leads to its first row.
    const auto [first, added] = _rowById.emplace(map.Id, row);
    if (!added) {
      engine::Log::Error(
          fmt::format("[MapsDataProvider] Map id {0} is repeated in rows {1} and {2}; the id "
                      "answers row {1}",
                      map.Id, first->second, row));
    }
  }
}

const std::vector<std::string>* MapsDataProvider::GetMapTileData(std::string_view mapId) const {
  const auto found = _rowById.find(std::string(mapId));
  if (found == _rowById.end()) {
    engine::Log::Error(fmt::format("ID {0} not exist in {1}. Dictionary length: {2}. ConfigData: {3}", mapId,
                                   "MapsDataProvider", _rowById.size(), _rows.size()));
    return nullptr;
  }
  // Points into the provider's own vector, so it is valid until InitializeConfig runs again.
  return &_tilesByNumber[found->second];
}

const std::vector<std::string>& MapsDataProvider::GetMapTileData(std::int32_t mapNumber) const {
  static const std::vector<std::string> kNone;
  if (!IsMapNumber(mapNumber)) {
    LogMissingNumber(mapNumber);
    return kNone;
  }
  return _tilesByNumber[static_cast<std::size_t>(mapNumber)];
}

float MapsDataProvider::GetMapTileIapModifier(std::int32_t mapNumber) const {
  if (!IsMapNumber(mapNumber)) {
    LogMissingNumber(mapNumber);
    return 1;
  }
  return _rows[static_cast<std::size_t>(mapNumber)].IapProductsModifier;
}

bool MapsDataProvider::IsMapNumber(std::int32_t mapNumber) const {
  return mapNumber >= 0 && static_cast<std::size_t>(mapNumber) < _rows.size();
}

void MapsDataProvider::LogMissingNumber(std::int32_t mapNumber) const {
  engine::Log::Error(fmt::format("Key {0} is not exist in {1}", mapNumber, "MapsDataProvider"));
}
