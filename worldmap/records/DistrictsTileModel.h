#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "worldmap/records/MapTileData.h"

// The play statistics of board tiles per tile id, by district (not the live tile state).
struct DistrictsTileModel {
  struct Data {
    engine::OrderedDictionary<std::string, MapTileData> TilesData;
    DROMAK_RECORD(Data, TilesData)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsTileModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsTileModel, "WorldMap.Records.DistrictsTileModel")
