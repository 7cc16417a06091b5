#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EItemType.h"
#include "features/shop/ShopItemData.h"

// The shop's product rows.
class IShopDataProvider {
 public:
  virtual ~IShopDataProvider() = default;
  // The rows are read.
  virtual bool IsReady() const = 0;
  // The rows in table order, disabled ones only with `includeDisabled`; with `filterByPaymentMethod` only
  // those this build's payment methods can sell. The lists are made when the rows are read, so a caller
  // that asks every second allocates nothing; valid until the rows are read again.
  virtual const std::vector<ShopItemData>& GetAllItemsData(bool filterByPaymentMethod,
                                                           bool includeDisabled) const = 0;
  // True with the product's price type when the shop sells it; false with None otherwise.
  virtual bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const = 0;
  // True with the row of that id (disabled rows only with `includeDisabled`); false, logged, otherwise.
  virtual bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const = 0;
  // True with the product sprite of the first row selling `rewardId`, when it names one.
  virtual bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const = 0;
};
