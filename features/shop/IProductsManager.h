#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/playevents/ShopData.h"

// How a product purchase is reported and where it came from.
struct ProductPurchaseArgs {
  // Called once with the outcome.
  std::function<void(bool)> OnPurchase;
  std::int32_t MechanicName = 0;
  std::string PurchaseFrom;
  std::string PurchaseSection;
  std::int32_t PurchaseDiscount = 0;
  std::int32_t MechanicDetail = 0;
  std::string WindowId;
};

// The shop's purchase routing: buys a product by its price type and reports the outcome once through
// `args.OnPurchase`.
class IProductsManager {
 public:
  virtual ~IProductsManager() = default;
  virtual void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) = 0;
};
