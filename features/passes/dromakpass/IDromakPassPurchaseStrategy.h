#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/task/TaskFwd.h"

class IBattlePassController;

// Buys one pass product through the shop and grants it.
class IDromakPassPurchaseStrategy {
 public:
  virtual ~IDromakPassPurchaseStrategy() = default;
  // Calls `onPurchased` with the outcome first, then grants on success, then completes with the outcome.
  virtual engine::Task<bool> TryPurchaseAsync(ShopData shopData, std::function<void(bool)> onPurchased) = 0;
  // Grants the product without a purchase.
  virtual void HandlePurchase() = 0;
  virtual void Initialize(std::shared_ptr<IBattlePassController> battlePassController, const std::string& battlePassId,
                          std::function<void(bool)> setHasPremiumPass, std::function<void()> onProgressChanged) = 0;
};
