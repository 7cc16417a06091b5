#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyContainer.h"
#include "engine/task/Task.h"

// Pays a price in game currencies for a feature outside the shop (a revive, a heal, a board window).
class IGameCurrencySpend {
 public:
  virtual ~IGameCurrencySpend() = default;
  // Without enough balance opens the not-enough-currency flow with `goal` and answers false. A price with at
  // least one dollar asks for a confirmation first (outside the tutorial); declined answers false. Otherwise
  // pays the price (item id, from and goal in the purchase context) and answers true.
  virtual engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                           std::int32_t objectLevel, std::string from) = 0;
};
