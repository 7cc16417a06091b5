#pragma once

#include "engine/Log.h"
#include "engine/di/Deps.h"
#include "features/shop/IShopLootboxUIController.h"

// Least form until ShopLootboxUIController exists. There is no reward window yet: a request to show one is
// logged with the row it names.
class ShopLootboxWindowLeastForm final : public IShopLootboxUIController {
 public:
  using Interfaces = engine::di::Implements<IShopLootboxUIController>;
  void ShowBoxWindow(const std::string& productId) override {
    engine::Log::Warning("[ShopLootboxUIController] The reward window of " + productId + " is not available yet");
  }
};
