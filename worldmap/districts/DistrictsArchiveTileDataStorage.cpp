/*
 * Looks up and stores whole districts' tile records by district index, creating the model at the
 * first write.
 */
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"

#include <utility>

bool DistrictsArchiveTileDataStorage::TryGetTilesData(std::int32_t districtIndex,
                                                      std::shared_ptr<DistrictTilesModel>& tilesData) const {
  tilesData = nullptr;
  if (!Model) return false;
  const auto found = Model->TileDatas.find(districtIndex);
  if (found != Model->TileDatas.end()) tilesData = found->second;
  // An index stored with null reads the same as an index that was never stored.
  return tilesData != nullptr;
}

void DistrictsArchiveTileDataStorage::SetTilesData(std::int32_t districtIndex,
                                                   std::shared_ptr<DistrictTilesModel> tilesData) {
  if (!Model) Model = std::make_shared<DistrictsArchiveTileDataModel>();
  // Replaces the district's earlier entry; the other districts stay untouched.
  Model->TileDatas[districtIndex] = std::move(tilesData);
  InvokeOnChange();
}
