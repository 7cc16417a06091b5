#pragma once

#include <cstdint>
#include <functional>

#include "engine/Event.h"

// The screen that sells the revive of a knocked-out unit for game dollars.
class IReviveScreenController {
 public:
  virtual ~IReviveScreenController() = default;
  // Raised with the price paid after each bought revive.
  virtual engine::Event<std::int32_t>& OnRevivePurchased() = 0;
  // Opens the offer for the unit; `onPurchaseSuccess` runs after a bought revive, once the screen is closed.
  virtual void Show(std::int32_t id, std::function<void()> onPurchaseSuccess = {}) = 0;
  virtual void Hide() = 0;
};
