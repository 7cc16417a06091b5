#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyContainer.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/shop/IGameCurrencySpend.h"
#include "features/shop/IPurchaseStrategy.h"

// Pays products priced in roubles, dollars or seeds out of the player's balances, and pays the game-currency
// prices of features outside the shop. Holds no state, so several spends may await their confirmations.
class PurchaseStrategy_GameCurrency final : public PurchaseStrategy, public IGameCurrencySpend {
 public:
  using Interfaces = engine::di::Implements<IGameCurrencySpend>;
  static constexpr const char* CurrencyAlertKey = "PopupInfo/info.currency_alert";

  // Spends the product's price; the item id is the goal as well, `from` the name of `mechanicInfo`.
  void StartPurchase(const ShopData& info, Callback callback, EMechanicDetail mechanicInfo,
                     const std::string& windowId) override;
  std::string Name() const override { return "PurchaseStrategy_GameCurrency"; }

  // Without enough balance opens the not-enough-currency flow with `goal` and answers false. A price with at
  // least one dollar asks for a confirmation first (outside the tutorial): declined answers false, and the
  // balance is tested again after it, since it may have changed while the question stood. Otherwise pays the
  // price (item id, object level, from and goal in the purchase context) and answers true.
  engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                   std::int32_t objectLevel, std::string from) override;

 private:
  engine::Task<> RunPurchase(ShopData info, Callback callback, EMechanicDetail mechanicInfo);
};
