#pragma once

#include <functional>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/Log.h"
#include "platform/AnalyticsMechanics.h"

// What a purchase strategy answers: the product as bought, whether its price was taken, and for a store
// order its fields.
struct PurchaseStrategyResult {
  ShopData product;
  bool success = false;
  std::string TransactionId;
  std::string OrderId;
  std::string Revenue;
  std::string ISO;
  bool IsSandbox = false;
};

// Takes the price of a product of the price types it is registered for and calls back once.
class PurchaseStrategy {
 public:
  using Callback = std::function<void(const PurchaseStrategyResult&)>;

  virtual ~PurchaseStrategy() = default;
  virtual void StartPurchase(const ShopData& info, Callback callback, EMechanicDetail mechanicInfo,
                             const std::string& windowId) {
    static_cast<void>(callback);
    static_cast<void>(mechanicInfo);
    static_cast<void>(windowId);
    engine::Log::Info("Start purchase " + info.ID + " with '" + Name() + "'! ");
  }
  // The class name the start line shows.
  virtual std::string Name() const = 0;
};

// The strategy of ad-priced products, made by the ads feature.
class IAdPurchaseStrategy : public PurchaseStrategy {};
