#pragma once

#include <cstdint>
#include <string>

#include "board/ETileType.h"
#include "engine/collections/OrderedDictionary.h"
#include "worldmap/records/MapTileData.h"
#include "worldmap/records/IDistrictRecordsController.h"

// Tile statistics per district, by tile id or by the tile type its first letter gives; the type Empty
// stands for all tiles. A district without a record answers zeros and stays without one.
class IDistrictsTileDataController : public IDistrictRecordsController {
 public:
  using TilesMap = engine::OrderedDictionary<std::string, MapTileData>;
  virtual MapTileData GetAllTileDataSum(ETileType type) = 0;
  // Every district with a record gains a zero entry for an id it has not seen.
  virtual MapTileData GetTileDataSum(const std::string& tileID) = 0;
  virtual std::int32_t GetMaxTileLevelSum(ETileType type) = 0;
  // The first district in DataIndexes order that holds a tile id gives its record.
  virtual TilesMap GetTileDataDictSum(ETileType type) = 0;
  virtual void AddTileData(std::int32_t districtIndex, const std::string& tileID, const MapTileData& data) = 0;
  virtual MapTileData GetTileData(std::int32_t districtIndex, const std::string& tileID) = 0;
  virtual MapTileData GetAllTileData(std::int32_t districtIndex, ETileType type) = 0;
  virtual TilesMap GetTileDataDict(std::int32_t districtIndex, ETileType type) = 0;
  virtual std::int32_t GetMaxTileLevel(std::int32_t districtIndex, ETileType type) = 0;
};
