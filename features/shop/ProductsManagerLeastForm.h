#pragma once

#include <string>

#include "engine/Log.h"
#include "features/shop/IProductsManager.h"

// Least form until ProductsManager exists. Sells nothing: every purchase is answered false with a warning.
class UnavailableProductsManager final : public IProductsManager {
 public:
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override {
    engine::Log::Warning("[ProductsManager] No purchase routing yet: '" + info.ID + "' is not bought.");
    if (args.OnPurchase) args.OnPurchase(false);
  }
};
