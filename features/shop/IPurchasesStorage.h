#pragma once

#include <cstdint>
#include <vector>

#include "core/EItemType.h"
#include "engine/Event.h"
#include "features/shop/ProductInfoSave.h"

// The player's purchase records. Every change is saved and pushed to the cloud copy at once.
class IPurchasesStorage {
 public:
  virtual ~IPurchasesStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  // After a purchase was added or removed, and after a loaded model replaced the records.
  virtual engine::Event<>& OnProductPurchasesChanged() = 0;
  // In stored order.
  virtual const std::vector<ProductInfoSave>& ProductPurchases() const = 0;
  virtual void ClearProductPurchase() = 0;
  virtual ProductInfoSave GetProductPurchase(std::int32_t index) const = 0;
  virtual void AddProductPurchase(const ProductInfoSave& info) = 0;
  virtual void RemoveProductPurchase(std::int32_t index) = 0;
  // The total spent in a price type; 0 when nothing was spent.
  virtual float GetTotalSpentPurchases(EItemType priceType) const = 0;
  virtual void SetTotalSpentPurchases(EItemType priceType, float value) = 0;
};
