#pragma once

#include <string>
#include <string_view>

#include "board/ETileType.h"

// The board's texts in the current language: the jail and warehouse lines, the names of kiosks,
// businesses and warehouses by tile id, and the tile panel's enter label by tile type.
class IMapLocalizationProvider {
 public:
  virtual ~IMapLocalizationProvider() = default;

  virtual std::string JailEscapeLocalized() = 0;
  virtual std::string JailFailedLocalized() = 0;
  virtual std::string WarehouseBuyPriceTextLocalized() = 0;
  virtual std::string WarehouseSellPriceTextLocalized() = 0;
  virtual std::string WarehouseNoGoodsKeyLocalized() = 0;
  virtual std::string WarehouseButtonBuyAllLocalized() = 0;
  virtual std::string GetBusinessNameLocalized(std::string_view tileId) = 0;
  // A kiosk's name.
  virtual std::string GetTochkaNameLocalized(std::string_view tileId) = 0;
  virtual std::string GetWarehouseNameLocalized(std::string_view tileId) = 0;
  // "Main/tile_panel.enter." and the type's member name: the home's is "Main/tile_panel.enter.XATA".
  virtual std::string GetTilePanelEnterLocalized(ETileType type) = 0;
};
