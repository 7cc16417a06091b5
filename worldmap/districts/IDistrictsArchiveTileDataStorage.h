#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "worldmap/districts/DistrictTilesModel.h"

// The tile records of the districts that are not on the board, by district index. Entries are only added
// or replaced; every write queues a save.
class IDistrictsArchiveTileDataStorage {
 public:
  virtual ~IDistrictsArchiveTileDataStorage() = default;

  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual bool TryGetTilesData(std::int32_t districtIndex,
                               std::shared_ptr<DistrictTilesModel>& tilesData) const = 0;
  virtual void SetTilesData(std::int32_t districtIndex, std::shared_ptr<DistrictTilesModel> tilesData) = 0;
};
