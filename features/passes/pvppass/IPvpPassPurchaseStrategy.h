#pragma once

#include <functional>
#include <memory>

#include "core/playevents/ShopData.h"
#include "engine/task/TaskFwd.h"

class IBattlePassController;

// Buys one PvP pass product through the shop and applies what it gives.
class IPvpPassPurchaseStrategy {
 public:
  virtual ~IPvpPassPurchaseStrategy() = default;
  // Binds the strategy to the PvP pass's engine and to the raise the controller runs once a purchase applied.
  virtual void Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                          std::function<void()> onPurchaseApplied) = 0;
  // Calls `onPurchased` with the outcome first, then applies on success, then completes with the outcome.
  virtual engine::Task<bool> TryPurchaseAsync(ShopData shopData, std::function<void(bool)> onPurchased) = 0;
  // Gives what the product gives, without buying; giving it twice changes nothing more.
  virtual void ApplyPurchase() = 0;
};
