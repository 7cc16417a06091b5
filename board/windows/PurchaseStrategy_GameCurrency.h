#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyContainer.h"
#include "engine/task/Task.h"

// Pays a price in game currencies. Least form until IShopPurchaseController exists. Only the spend that the
// board's windows make.
class PurchaseStrategy_GameCurrency {
 public:
  static constexpr const char* CurrencyAlertKey = "PopupInfo/info.currency_alert";

  // Without enough balance opens the not-enough-currency flow with `goal` and answers false. A price with
  // at least one dollar asks for a confirmation first (outside the tutorial): declined answers false, and
  // the balance is tested again after it, since it may have changed while the question stood. Otherwise
  // pays the price (item id, from and goal in the purchase context) and answers true. `objectLevel` is not
  // used.
  static engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                          std::int32_t objectLevel, std::string from);
};
