#pragma once

#include <cstdint>
#include <string_view>

#include "engine/DateTime.h"

// What the shop saves of one limited item.
struct ShopItemSave {
  std::int32_t ProductsLeft = 0;
  // When the purchase limit is restored; the default date while none is set.
  engine::DateTime PurchaseLimitResetDate;
};

// The shop's saved purchase limits.
class IShopStorage {
 public:
  virtual ~IShopStorage() = default;
  // False when nothing is saved for the item.
  virtual bool TryGetShopItemData(std::string_view id, ShopItemSave& data) const = 0;
};
