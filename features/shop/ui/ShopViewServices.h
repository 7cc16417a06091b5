#pragma once

#include <memory>

class ILootboxDataProvider;
class IShopDataProvider;
class IShopHudState;
class IShopLocalizationProvider;
class IShopLootboxUIController;
class IShopPurchaseController;
class IShopVisualProvider;
class ITimeProvider;
namespace sdk::store {
class IPaymentChannel;
}

// What the shop's views draw and buy with, handed down from the screen to every section, line and card.
// Any of them may be missing; a view then leaves out what it would take from it.
struct ShopViewServices {
  std::shared_ptr<IShopVisualProvider> Visual;
  std::shared_ptr<IShopLocalizationProvider> Localization;
  std::shared_ptr<IShopPurchaseController> Purchase;
  std::shared_ptr<IShopDataProvider> Data;
  std::shared_ptr<ITimeProvider> Time;
  std::shared_ptr<IShopLootboxUIController> LootboxWindow;
  std::shared_ptr<ILootboxDataProvider> Rewards;
  std::shared_ptr<IShopHudState> Hud;
  // The display price of store-priced rows.
  std::shared_ptr<sdk::store::IPaymentChannel> Payment;
};
