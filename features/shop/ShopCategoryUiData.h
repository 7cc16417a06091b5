#pragma once

#include <string>
#include <vector>

#include "features/shop/ShopProductsLineUiData.h"

// One section of the shop screen: its localized title and its lines of cards.
struct ShopCategoryUiData {
  std::string SectionName;
  std::vector<ShopProductsLineUiData> Lines;
};
