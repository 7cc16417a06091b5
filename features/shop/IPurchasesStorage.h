#pragma once

#include <vector>

#include "core/EItemType.h"
#include "features/shop/ProductInfoSave.h"

// The player's purchase records.
class IPurchasesStorage {
 public:
  virtual ~IPurchasesStorage() = default;
  // In stored order.
  virtual const std::vector<ProductInfoSave>& ProductPurchases() const = 0;
  // The total spent in a price type; 0 when nothing was spent.
  virtual float GetTotalSpentPurchases(EItemType priceType) const = 0;
};
