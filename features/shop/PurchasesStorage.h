#pragma once

#include "features/shop/IPurchasesStorage.h"

// Least form until IShopPurchaseController exists. Nothing was bought.
class PurchasesStorage final : public IPurchasesStorage {
 public:
  const std::vector<ProductInfoSave>& ProductPurchases() const override { return _purchases; }
  float GetTotalSpentPurchases(EItemType) const override { return 0.0f; }

 private:
  std::vector<ProductInfoSave> _purchases;
};
