#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"
#include "worldmap/districts/IDistrictsArchiveTileDataStorage.h"

namespace DistrictTilesPreparation {

// Makes the tile records of a district current when its board is loaded. Nothing when that district is
// current already; otherwise the current container goes into the archive under its own district, and the
// district's container comes back from the archive, or is built with a fresh record per placed tile
// (`tileIDs` in ring order, numbered from 0). A container handed over is the same object in both storages.
void Prepare(IDistrictCurrentTileDataStorage& current, IDistrictsArchiveTileDataStorage& archive,
             std::int32_t districtIndex, std::span<const std::string> tileIDs);

}  // namespace DistrictTilesPreparation
