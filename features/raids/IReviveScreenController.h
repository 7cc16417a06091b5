#pragma once

#include <cstdint>
#include <functional>

// The screen that sells the revive of a knocked-out unit.
class IReviveScreenController {
 public:
  virtual ~IReviveScreenController() = default;
  // Opens the offer for the unit; `onPurchaseSuccess` runs after a bought revive.
  virtual void Show(std::int32_t id, std::function<void()> onPurchaseSuccess = {}) = 0;
};
