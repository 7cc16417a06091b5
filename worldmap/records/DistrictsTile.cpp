/*
 * Records what happens to board tiles and kiosks in each district and answers queries by tile id
 * or tile type. Each play event handled here becomes a MapTileData increment, which AddTileData
 * adds to the stored entry for that id. The district queries check ContainsData first, so that
 * reading leaves a district without a record as it was; those that take a type then filter the
 * district's map with IsOfType. The Sum methods combine the district queries across districts.
 */
#include "worldmap/records/DistrictsTile.h"

#include <algorithm>

#include "board/ETileType.h"
#include "core/playevents/PlayEvent.h"

const IDistrictsTileStorage::TilesMap& DistrictsTileStorage::GetTileDataDict(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).TilesData;
}

MapTileData DistrictsTileStorage::GetTileData(std::int32_t districtIndex, const std::string& tileID) {
  return GetEntry(districtIndex, &Record::TilesData, tileID);
}

void DistrictsTileStorage::SetTileData(std::int32_t districtIndex, const std::string& tileID,
                                       const MapTileData& value) {
  SetEntry(districtIndex, &Record::TilesData, tileID, value);
}

namespace {

bool IsOfType(const std::string& tileID, ETileType type) {
  // Empty works as a wildcard here: it matches every id without looking up its type, so it cannot
  // be used to select empty tiles alone.
  return type == ETileType::Empty || TileTypes::GetTileType(tileID) == type;
}

// An increment with only the named fields set.
MapTileData Increment(std::int32_t MapTileData::*first, std::int32_t MapTileData::*second = nullptr) {
  MapTileData data;
  data.*first = 1;
  if (second) data.*second = 1;
  return data;
}

}  // namespace

void DistrictsTileDataController::Subscribe(std::int32_t d) {
  On<PlayEvent_BuyTile>(
      [this, d](const PlayEvent_BuyTile& e) { AddTileData(d, e.tileID, Increment(&MapTileData::bought)); });
  On<PlayEvent_UpgradeTile>([this, d](const PlayEvent_UpgradeTile& e) {
    AddTileData(d, e.tileID, Increment(&MapTileData::level, &MapTileData::upgradeCount));
  });
  // A claim carries a level of 1 along with claimed; a purchase above sets bought alone.
  On<PlayEvent_ClaimKiosk>([this, d](const PlayEvent_ClaimKiosk& e) {
    AddTileData(d, e.kioskID, Increment(&MapTileData::claimed, &MapTileData::level));
  });
  On<PlayEvent_ReclaimKiosk>([this, d](const PlayEvent_ReclaimKiosk& e) {
    AddTileData(d, e.kioskID, Increment(&MapTileData::reclaimCount));
  });
  On<PlayEvent_PassTile>(
      [this, d](const PlayEvent_PassTile& e) { AddTileData(d, e.tileID, Increment(&MapTileData::passCount)); });
  On<PlayEvent_ReachTile>(
      [this, d](const PlayEvent_ReachTile& e) { AddTileData(d, e.tileID, Increment(&MapTileData::reachCount)); });
}

void DistrictsTileDataController::AddTileData(std::int32_t d, const std::string& tileID, const MapTileData& data) {
  // GetTileData returns a copy, so the sum is complete before SetTileData stores it under the same
  // id.
  districtsStorage->SetTileData(d, tileID, districtsStorage->GetTileData(d, tileID) + data);
}

MapTileData DistrictsTileDataController::GetTileData(std::int32_t d, const std::string& tileID) {
  if (!districtsStorage->ContainsData(d)) return {};
  return districtsStorage->GetTileData(d, tileID);
}

MapTileData DistrictsTileDataController::GetAllTileData(std::int32_t d, ETileType type) {
  MapTileData total;
  if (!districtsStorage->ContainsData(d)) return total;
  for (const auto& [id, data] : districtsStorage->GetTileDataDict(d))
    if (IsOfType(id, type)) total = total + data;
  return total;
}

std::int32_t DistrictsTileDataController::GetMaxTileLevel(std::int32_t d, ETileType type) {
  std::int32_t highest = 0;
  if (!districtsStorage->ContainsData(d)) return highest;
  bool any = false;
  for (const auto& [id, data] : districtsStorage->GetTileDataDict(d)) {
    if (!IsOfType(id, type)) continue;
    // The first matching tile sets the result outright, so levels below 0 are reported too: -3 and
    // -1 give -1. With no match the result stays 0.
    highest = any ? std::max(highest, data.level) : data.level;
    any = true;
  }
  return highest;
}

IDistrictsTileDataController::TilesMap DistrictsTileDataController::GetTileDataDict(std::int32_t d, ETileType type) {
  // A new map is filled, so the caller's result stays as it is when the stored one changes later.
  TilesMap tiles;
  if (!districtsStorage->ContainsData(d)) return tiles;
  for (const auto& [id, data] : districtsStorage->GetTileDataDict(d))
    if (IsOfType(id, type)) tiles.Set(id, data);
  return tiles;
}

MapTileData DistrictsTileDataController::GetTileDataSum(const std::string& tileID) {
  return Total<MapTileData>([&](std::int32_t i) { return GetTileData(i, tileID); });
}

MapTileData DistrictsTileDataController::GetAllTileDataSum(ETileType type) {
  return Total<MapTileData>([&](std::int32_t i) { return GetAllTileData(i, type); });
}

std::int32_t DistrictsTileDataController::GetMaxTileLevelSum(ETileType type) {
  std::int32_t highest = 0;
  // The running maximum starts at 0, so unlike the district query this does not return less than
  // 0.
  for (const std::int32_t i : districtsStorage->DataIndexes()) highest = std::max(highest, GetMaxTileLevel(i, type));
  return highest;
}

IDistrictsTileDataController::TilesMap DistrictsTileDataController::GetTileDataDictSum(ETileType type) {
  TilesMap tiles;
  // An id found in several districts keeps its entry from the first one in DataIndexes order:
  // TryAdd neither overwrites nor adds up, so the result is a union of ids and not a total like
  // that of GetTileDataSum.
  for (const std::int32_t i : districtsStorage->DataIndexes())
    for (const auto& [id, data] : GetTileDataDict(i, type)) tiles.TryAdd(id, data);
  return tiles;
}
