#pragma once

#include <functional>
#include <string>

#include "features/shop/ShopItemData.h"

// Offer rows that features add to the shop while the game runs (not saved).
class IShopAdditionalOffersController {
 public:
  virtual ~IShopAdditionalOffersController() = default;
  // Puts the row into the catalogue as the last offer shown and not bought; `OnPurchase` runs once, on the
  // row's first purchase.
  virtual void AddAdditionalOffer(std::function<void()> OnPurchase, const ShopItemData& data) = 0;
  // Drops the added rows of that id, disables the catalogue's rows of it and rebuilds an open shop.
  virtual void RemoveAdditionalOffer(const std::string& id) = 0;
};
