/*
 * Declares the storage of tile statistics and the controller in front of it. The controller
 * depends on the storage interface alone, writes through AddTileData and offers its queries in two
 * forms, one for a named district and one across districts.
 */
#pragma once

#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsTileModel.h"
#include "worldmap/records/IDistrictsTileDataController.h"
#include "worldmap/records/IDistrictsTileStorage.h"

class DistrictsTileStorage final : public DistrictRecordsStorage<DistrictsTileModel, IDistrictsTileStorage> {
 public:
  // A reference to the stored map; the controller's method of this name returns a filtered copy
  // instead.
  const TilesMap& GetTileDataDict(std::int32_t districtIndex) override;
  MapTileData GetTileData(std::int32_t districtIndex, const std::string& tileID) override;
  void SetTileData(std::int32_t districtIndex, const std::string& tileID, const MapTileData& value) override;
};

// Credits tile purchases, upgrades, kiosk claims and reclaims, passes and stops to the tile's id.
class DistrictsTileDataController final
    : public DistrictRecordsController<IDistrictsTileStorage, IDistrictsTileDataController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsTileDataController>;
  using Inject = engine::di::Deps<IDistrictsTileStorage>;
  using DistrictRecordsController::DistrictRecordsController;

  // ETileType::Empty as the type takes in tiles of every type, here and in the other queries by
  // type.
  MapTileData GetAllTileDataSum(ETileType type) override;
  MapTileData GetTileDataSum(const std::string& tileID) override;
  std::int32_t GetMaxTileLevelSum(ETileType type) override;
  // Merges the ids of the districts without adding up their counts.
  TilesMap GetTileDataDictSum(ETileType type) override;
  void AddTileData(std::int32_t districtIndex, const std::string& tileID, const MapTileData& data) override;
  MapTileData GetTileData(std::int32_t districtIndex, const std::string& tileID) override;
  MapTileData GetAllTileData(std::int32_t districtIndex, ETileType type) override;
  TilesMap GetTileDataDict(std::int32_t districtIndex, ETileType type) override;
  // Gives 0 both when no tile matches and when the highest level is 0.
  std::int32_t GetMaxTileLevel(std::int32_t districtIndex, ETileType type) override;

 protected:
  void Subscribe(std::int32_t districtIndex) override;
};
