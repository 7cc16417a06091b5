#pragma once

#include <memory>

#include "ui/items/ItemCommonVisualData.h"

namespace engine {
class GameObject;
}

// A view that draws item records as tiles, for features that lay out rewards without knowing the tile kinds.
class IItemTilesView {
 public:
  virtual ~IItemTilesView() = default;
  // The records in list order.
  virtual void ShowItems(const ItemCommonVisualDataListRef& items) = 0;
  virtual void HideItems() = 0;
  virtual engine::GameObject& TilesObject() = 0;
};

// A view that draws one item record as a single tile.
class IItemTileView {
 public:
  virtual ~IItemTileView() = default;
  virtual void ShowItem(const std::shared_ptr<const ItemCommonVisualData>& item) = 0;
  virtual void HideItem() = 0;
};
