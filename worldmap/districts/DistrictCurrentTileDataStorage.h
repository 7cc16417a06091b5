/*
 * Declares the saved holder of one district's tile records, an AbstractPlayerDataStorage that also
 * answers the tile interface. Edit stays private, so outside writes come through SetTilesData and
 * SetTileData.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "worldmap/districts/DistrictCurrentTileDataModel.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"

class DistrictCurrentTileDataStorage final : public AbstractPlayerDataStorage<DistrictCurrentTileDataModel>,
                                             public IDistrictCurrentTileDataStorage {
 public:
  using Interfaces =
      engine::di::Implements<IDistrictCurrentTileDataStorage, IPlayerDataStorage, engine::IDisposable>;

  /* Both bases offer this event; the qualified call forwards to the storage's own instead of
     calling itself. */
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::shared_ptr<DistrictTilesModel> GetTilesData() const override;
  void SetTilesData(std::shared_ptr<DistrictTilesModel> tilesData) override;
  bool ContainsTile(std::int32_t tileNumber) const override;
  using IDistrictCurrentTileDataStorage::TryGetTileData;
  /* The out parameter is set to null first, so a miss never leaves the caller's earlier record. */
  bool TryGetTileData(std::int32_t tileNumber, std::shared_ptr<TileData>& tileData) const override;
  void SetTileData(std::int32_t tileNumber, std::shared_ptr<TileData> tileData) override;

 private:
  DistrictCurrentTileDataModel& Edit();
};
