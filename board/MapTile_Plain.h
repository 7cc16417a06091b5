#pragma once

#include <memory>

#include "board/MapTile.h"

namespace engine {
class Sprite;
}

// A tile that does only what every tile does: any id letter without a kind of its own.
class MapTile_Empty : public MapTile {
 public:
  ETileType type() const override { return ETileType::Empty; }
};

// Reads as an empty tile ("H" ids); no tile reports the Hospital type.
class MapTile_Hospital : public MapTile {};

class MapTile_Market : public MapTile {};

// The home tile: passing it completes a lap.
class MapTile_Home : public MapTile {
 public:
  ETileType type() const override { return ETileType::XATA; }
  // Only the lap: no pass event, and the home tile's visit lock stays.
  void OnPassThrough() override;

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<HomeTileData>(); }
};

// The warehouse, where goods are bought in its window. Not drawable: its look does not follow its state.
class MapTile_Warehouse : public MapTile {
 public:
  ETileType type() const override { return ETileType::Store; }
  void Init() override;
  BannerImage GetBannerImage() const override;
  // The art database's icon of the first goods of the warehouse's row; none without a row or goods.
  std::shared_ptr<engine::Sprite> GetGoodSprite() const;
  void ShowTileUI(bool show) override;
  // The tile panel's tap: opens the HUD's warehouse window on this tile.
  void OpenWindow() override;

 protected:
  void OnCreated() override;
};
