#pragma once

#include "ui/items/ItemCommonVisualData.h"

// A grid of reward items on a raid screen.
class IRaidItemsGrid {
 public:
  virtual ~IRaidItemsGrid() = default;
  virtual void ShowItems(const ItemCommonVisualDataListRef& items) = 0;
};
