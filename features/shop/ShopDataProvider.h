#pragma once

#include <string>

#include "engine/Log.h"
#include "features/shop/IShopDataProvider.h"

// The least form until the shop lands: the shop sells nothing.
class ShopDataProvider final : public IShopDataProvider {
 public:
  bool TryGetItemPriceType(std::string_view, EItemType& priceType) const override {
    priceType = EItemType::None;
    return false;
  }
  bool TryGetItemData(std::string_view productId, ShopItemData&, bool) const override {
    engine::Log::Error("[ShopDataProvider]: No shop item with id " + std::string(productId));
    return false;
  }
  bool TryGetSpriteNameByRewardId(std::string_view, std::string& spriteName) const override {
    spriteName.clear();
    return false;
  }
};
