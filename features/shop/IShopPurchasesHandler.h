#pragma once

#include "core/playevents/ShopData.h"
#include "features/shop/IProductsManager.h"

// Grants the reward a bought product names and shows it.
class IShopPurchasesHandler {
 public:
  virtual ~IShopPurchasesHandler() = default;
  // Listening to the purchases.
  virtual bool IsReady() const = 0;
  // Grants the product's reward as if it had just been bought.
  virtual void Handle(const ShopData& product, const ProductPurchaseArgs& args) = 0;
};
