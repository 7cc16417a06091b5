#pragma once

#include <string>
#include <string_view>

#include "economy/currency/EItemType.h"

struct ShopItemData;

// The shop's product rows.
class IShopDataProvider {
 public:
  virtual ~IShopDataProvider() = default;
  // True with the product's price type when the shop sells it; false with None otherwise.
  virtual bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const = 0;
  // True with the row of that id (disabled rows only with `includeDisabled`); false, logged, otherwise.
  virtual bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const = 0;
  // True with the product sprite of the first row selling `rewardId`, when it names one.
  virtual bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const = 0;
};
