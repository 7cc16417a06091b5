#pragma once

#include <cstdint>
#include <string>

#include "features/shop/ShopData.h"

// One row of the shop table: the reward it sells and its price.
struct ShopItemData {
  std::string Id;
  // Id of the reward container the row sells.
  std::string Reward;
  // Name of an EItemType.
  std::string PriceType;
  // One integer for game currencies; the store product id for IAP and Subscription.
  std::string PriceValue;
  std::int32_t PurchaseLimit = 0;
  // Seconds.
  std::int32_t PurchaseCooldown = 0;
  bool IsEnabled = true;
  std::string ProductSpriteName;
};

class ShopItemDataExtensions {
 public:
  // The purchase record of a row; an unsupported price type or an unreadable price is logged and gives an
  // empty record.
  static ShopData ToOldShopData(const ShopItemData& row);
};
