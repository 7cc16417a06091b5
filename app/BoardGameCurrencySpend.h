#pragma once

#include <cstdint>
#include <string>

#include "board/windows/PurchaseStrategy_GameCurrency.h"
#include "features/shop/IGameCurrencySpend.h"

namespace app {

// Least form until IShopPurchaseController exists. Pays through the board windows' game-currency spend,
// which checks the balance, asks for a dollar confirmation and spends.
class BoardGameCurrencySpend final : public IGameCurrencySpend {
 public:
  engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                   std::int32_t objectLevel, std::string from) override {
    return PurchaseStrategy_GameCurrency::SpendCurrency(std::move(price), std::move(itemId), std::move(goal),
                                                        objectLevel, std::move(from));
  }
};

}  // namespace app
