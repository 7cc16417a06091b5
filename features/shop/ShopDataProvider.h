#pragma once

#include "features/shop/IShopDataProvider.h"

// The least form until the shop lands: the shop sells nothing.
class ShopDataProvider final : public IShopDataProvider {
 public:
  bool TryGetItemPriceType(std::string_view, EItemType& priceType) const override {
    priceType = EItemType::None;
    return false;
  }
};
