#pragma once

#include <string>

// The window that shows what a shop row's reward container may hold.
class IShopLootboxUIController {
 public:
  virtual ~IShopLootboxUIController() = default;
  virtual void ShowBoxWindow(const std::string& productId) = 0;
};
