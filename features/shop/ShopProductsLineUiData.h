#pragma once

#include <memory>
#include <vector>

#include "features/shop/ShopProductUiData.h"

// One line of product cards, at most three cells wide.
struct ShopProductsLineUiData {
  std::vector<std::shared_ptr<ShopProductUiData>> Products;
};
