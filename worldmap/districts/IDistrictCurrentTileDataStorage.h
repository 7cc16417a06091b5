#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "worldmap/districts/DistrictTilesModel.h"
#include "worldmap/districts/TileData.h"

// The tile records of the district on the board, by tile number. The board prepares a container before
// any tile asks; before that the look-ups answer false and writes are refused with an error line. Every
// write queues a save; a tile that changed its record in place stores it again to get it saved.
class IDistrictCurrentTileDataStorage {
 public:
  virtual ~IDistrictCurrentTileDataStorage() = default;

  // Raised when a loaded or restored model replaces the current one; the board redraws its tiles.
  virtual engine::Event<>& OnModelUpdated() = 0;
  // Null before the first preparation.
  virtual std::shared_ptr<DistrictTilesModel> GetTilesData() const = 0;
  virtual void SetTilesData(std::shared_ptr<DistrictTilesModel> tilesData) = 0;
  virtual bool ContainsTile(std::int32_t tileNumber) const = 0;
  // The record of any kind.
  virtual bool TryGetTileData(std::int32_t tileNumber, std::shared_ptr<TileData>& tileData) const = 0;
  // Inserts or replaces the record.
  virtual void SetTileData(std::int32_t tileNumber, std::shared_ptr<TileData> tileData) = 0;

  // False and null also when the record is not of kind T.
  template <class T>
  bool TryGetTileData(std::int32_t tileNumber, std::shared_ptr<T>& tileData) const {
    std::shared_ptr<TileData> record;
    tileData = TryGetTileData(tileNumber, record) ? std::dynamic_pointer_cast<T>(record) : nullptr;
    return tileData != nullptr;
  }
  // A new list of the records of kind T in tile number order; none before the first preparation.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> GetTilesDataOfType() const {
    const auto tiles = GetTilesData();
    if (!tiles) return std::nullopt;
    std::vector<std::shared_ptr<T>> records;
    for (const auto& [number, record] : tiles->Tiles) {
      if (auto typed = std::dynamic_pointer_cast<T>(record)) records.push_back(std::move(typed));
    }
    return records;
  }
};
