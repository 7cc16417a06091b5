#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/serialization/Record.h"
#include "worldmap/districts/DistrictTilesModel.h"

// The tile records of every district that has been on the board, by district index.
struct DistrictsArchiveTileDataModel {
  std::string Version = "1.36.0";
  std::map<std::int32_t, std::shared_ptr<DistrictTilesModel>> TileDatas;

  DROMAK_RECORD(DistrictsArchiveTileDataModel, Version, TileDatas)
};

DROMAK_TYPE(DistrictsArchiveTileDataModel, "WorldMap.Districts.DistrictsArchiveTileDataModel")
