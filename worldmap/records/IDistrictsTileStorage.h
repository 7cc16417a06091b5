/*
 * An abstract store of tile figures keyed by district index and then by tile id, where a changed
 * record has to be written back with SetTileData, since reads give copies or read-only references.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "worldmap/records/MapTileData.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsTileStorage : public IDistrictRecordsStorage {
 public:
  using TilesMap = engine::OrderedDictionary<std::string, MapTileData>;
  virtual const TilesMap& GetTileDataDict(std::int32_t districtIndex) = 0;
  // A missing tile id is written as zeros first.
  virtual MapTileData GetTileData(std::int32_t districtIndex, const std::string& tileID) = 0;
  virtual void SetTileData(std::int32_t districtIndex, const std::string& tileID, const MapTileData& value) = 0;
};
