/*
 * Answers whether a shop row may still be bought and records purchases against its limit.
 * WithdrawItem refuses nothing by itself, so a caller checks IsAnyItemLimits first.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopItemLimitsController.h"
#include "features/shop/IShopStorage.h"

// Keeps each limited row's purchases left and reset date in the row's shop save; nothing in memory.
class ShopItemLimitsController final : public IShopItemLimitsController {
 public:
  using Inject = engine::di::Deps<IShopDataProvider, IShopStorage>;
  using Interfaces = engine::di::Implements<IShopItemLimitsController>;

  ShopItemLimitsController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                           std::shared_ptr<IShopStorage> shopStorage);

  std::int32_t GetShopItemLeftAmount(const std::string& id) override;
  // True means the purchase is blocked, which includes an id with no row.
  bool IsAnyItemLimits(const std::string& id) override;
  void WithdrawItem(const std::string& id) override;
  // True whenever a save exists, even if its date is still the default; otherwise the date is
  // cleared.
  bool TryGetPurchaseCooldownDateTime(const std::string& id, engine::DateTime& date) override;
  void ResetLimits(const std::string& id) override;

 private:
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IShopStorage> _shopStorage;
};
