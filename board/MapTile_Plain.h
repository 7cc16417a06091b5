#pragma once

#include <memory>

#include "board/MapTile.h"
#include "economy/currency/CurrencyContainer.h"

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
  void ShowTileUI(bool show) override;

 protected:
  void OnCreated() override;
};

// The tile kinds below stand in for theirs with the base behaviour, their type and their kind of record,
// so their records are saved in their final kind. Least form until the kiosk, business, chance and
// fight tiles land.
class MapTile_Kiosk : public MapTile {
 public:
  ETileType type() const override { return ETileType::Trade; }
  // The goods this kiosk sells; none until its building row and goods exist.
  virtual std::string GoodsID() const { return {}; }
  std::int32_t GoodsCount() const;
  void SetGoodsCount(std::int32_t count);
  virtual std::int32_t GetCapacity() const { return 0; }
  std::int32_t FreeSpace() const;
  // Takes up to the free space; answers what it took.
  virtual std::int32_t AddGoods(std::int32_t amount);
  // Nothing: the stand-in kiosk has no building row to earn from.
  virtual CurrencyContainer GetIncomeMax(bool) const { return CurrencyContainer::None(); }

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<KioskTileData>(); }
};

class MapTile_Business : public MapTile {
 public:
  ETileType type() const override { return ETileType::Business; }
  // Nothing: the stand-in business has no building row to earn from.
  virtual CurrencyContainer GetIncomeMax() const { return CurrencyContainer::None(); }

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override {
    return std::make_shared<BusinessTileData>();
  }
};

class MapTile_Chance : public MapTile {
 public:
  ETileType type() const override { return ETileType::Chance; }

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<ChanceTileData>(); }
};

class MapTile_Fight : public MapTile {
 public:
  ETileType type() const override { return ETileType::Fight; }

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<FightTileData>(); }
};
