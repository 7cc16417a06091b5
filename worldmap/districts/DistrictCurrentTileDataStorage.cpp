/*
 * Holds the tile records of the district on the board and hands them out by tile number. Reads
 * create nothing: with no model or no prepared district they answer null or false. SetTilesData
 * has to put a DistrictTilesModel in place before SetTileData can store a single record. Both
 * writes report through InvokeOnChange once the value is in place.
 */
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"

#include <string>
#include <utility>

#include "engine/Log.h"

DistrictCurrentTileDataModel& DistrictCurrentTileDataStorage::Edit() {
  // Made at the first write, so a mere read leaves Model null.
  if (!Model) Model = std::make_shared<DistrictCurrentTileDataModel>();
  return *Model;
}

std::shared_ptr<DistrictTilesModel> DistrictCurrentTileDataStorage::GetTilesData() const {
  return Model ? Model->TilesData : nullptr;
}

void DistrictCurrentTileDataStorage::SetTilesData(std::shared_ptr<DistrictTilesModel> tilesData) {
  Edit().TilesData = std::move(tilesData);
  InvokeOnChange();
}

bool DistrictCurrentTileDataStorage::ContainsTile(std::int32_t tileNumber) const {
  std::shared_ptr<TileData> record;
  return TryGetTileData(tileNumber, record);
}

bool DistrictCurrentTileDataStorage::TryGetTileData(std::int32_t tileNumber,
                                                    std::shared_ptr<TileData>& tileData) const {
  tileData = nullptr;
  // Read in place: every tile reads its record here, many times a frame.
  if (!Model || !Model->TilesData) return false;
  const auto& tiles = Model->TilesData->Tiles;
  const auto found = tiles.find(tileNumber);
  // A stored null counts as no record, so the tile makes a fresh one.
  if (found != tiles.end()) tileData = found->second;
  return tileData != nullptr;
}

void DistrictCurrentTileDataStorage::SetTileData(std::int32_t tileNumber,
                                                 std::shared_ptr<TileData> tileData) {
  // A copy of the pointer, not of the tiles: the write below reaches whoever else shares this
  // DistrictTilesModel.
  const auto tiles = GetTilesData();
  if (!tiles) {
    engine::Log::Error("[DistrictCurrentTileDataStorage] No district is prepared; the record of tile " +
                       std::to_string(tileNumber) + " is not stored");
    return;
  }
  tiles->Tiles[tileNumber] = std::move(tileData);
  InvokeOnChange();
}
