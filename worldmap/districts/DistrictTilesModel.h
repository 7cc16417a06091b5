#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>

#include "engine/serialization/Record.h"
#include "worldmap/districts/TileData.h"

// The tile records of one district, by tile number. The current and the archive storage share one object
// once it has been handed from one to the other.
struct DistrictTilesModel {
  std::int32_t DistrictIndex = std::numeric_limits<std::int32_t>::min();
  std::map<std::int32_t, std::shared_ptr<TileData>> Tiles;

  DROMAK_RECORD(DistrictTilesModel, DistrictIndex, Tiles)
};

DROMAK_TYPE(DistrictTilesModel, "WorldMap.Districts.DistrictTilesModel")
