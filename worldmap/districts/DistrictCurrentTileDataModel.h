#pragma once

#include <memory>
#include <string>

#include "engine/serialization/Record.h"
#include "worldmap/districts/DistrictTilesModel.h"

// The tile records of the district on the board; none until a district has been prepared.
struct DistrictCurrentTileDataModel {
  std::string Version = "1.36.0";
  std::shared_ptr<DistrictTilesModel> TilesData;

  DROMAK_RECORD(DistrictCurrentTileDataModel, Version, TilesData)
};

DROMAK_TYPE(DistrictCurrentTileDataModel, "WorldMap.Districts.DistrictCurrentTileDataModel")
