#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"

// How a product purchase is reported and where it came from.
struct ProductPurchaseArgs {
  // Called once with the outcome.
  std::function<void(bool)> OnPurchase;
  // An EMechanicName; IAP for store-priced products by the time their goods are granted.
  std::int32_t MechanicName = 0;
  std::string PurchaseFrom;
  std::string PurchaseSection;
  std::int32_t PurchaseDiscount = 0;
  // An EMechanicDetail.
  std::int32_t MechanicDetail = 0;
  std::string WindowId;
};

// The report of a product bought at a store price, for the purchase analytics.
struct PurchaseDetails {
  std::string MechanicName;
  std::string MechanicDetail;
  std::string ObjectName;
  std::string OrderId;
  std::string OrderName;
  std::string Revenue;
  std::string Currency;
  std::string From;
  std::string WindowId;
  std::int32_t Discount = 0;
  std::string SubscriptionStatus;
  bool IsSandbox = false;
};

// The shop's purchase routing: buys a product by its price type and reports the outcome once through
// `args.OnPurchase`.
class IProductsManager {
 public:
  virtual ~IProductsManager() = default;
  virtual void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) = 0;
  // Readies the routing once the saves are loaded: at the game's post-load step and again after a cloud save
  // was applied. A routing with nothing to ready leaves it alone.
  virtual void Init() {}
};

// What the routing tells the features that grant bought goods.
class IProductsEvents {
 public:
  virtual ~IProductsEvents() = default;
  // After every successful purchase, with the product as bought and the purchase's context.
  virtual engine::Event<const ShopData&, const ProductPurchaseArgs&>& ProductBuyed() = 0;
  // After every product bought at a store price, before ProductBuyed.
  virtual engine::Event<const PurchaseDetails&>& OnPurchaseHappened() = 0;
  // Once per completed purchase of a store-priced product, before ProductBuyed: its store product id and the
  // price the store billed, read as a number (0 when it does not read as one).
  virtual engine::Event<const std::string&, double>& OnStorePurchaseCompleted() = 0;
  // Once per completed purchase of a store-priced product, before ProductBuyed: the store's own report of it
  // (price and currency as billed, product id, test flag, order, transaction and window ids).
  virtual engine::Event<const Analytics::Data::PurchaseIAPDetails&>& OnPurchase() = 0;
  // Raises ProductBuyed for a product given without a purchase; nothing is paid or recorded.
  virtual void ReceiveProduct(const ShopData& info, const ProductPurchaseArgs& args) = 0;
};
