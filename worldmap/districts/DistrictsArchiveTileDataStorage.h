/*
 * Declares the saved archive of tile records, whose unit is a whole DistrictTilesModel rather than
 * a single tile.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "worldmap/districts/DistrictsArchiveTileDataModel.h"
#include "worldmap/districts/IDistrictsArchiveTileDataStorage.h"

class DistrictsArchiveTileDataStorage final : public AbstractPlayerDataStorage<DistrictsArchiveTileDataModel>,
                                              public IDistrictsArchiveTileDataStorage {
 public:
  using Interfaces =
      engine::di::Implements<IDistrictsArchiveTileDataStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  /* Hands out the stored pointer, not a copy, so tiles changed through it change the archive too,
     but without InvokeOnChange; only SetTilesData reports a change. */
  bool TryGetTilesData(std::int32_t districtIndex,
                       std::shared_ptr<DistrictTilesModel>& tilesData) const override;
  void SetTilesData(std::int32_t districtIndex, std::shared_ptr<DistrictTilesModel> tilesData) override;
};
