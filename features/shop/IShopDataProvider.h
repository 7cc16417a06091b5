#pragma once

#include <string_view>

#include "economy/currency/EItemType.h"

// The shop's product rows.
class IShopDataProvider {
 public:
  virtual ~IShopDataProvider() = default;
  // True with the product's price type when the shop sells it; false with None otherwise.
  virtual bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const = 0;
};
