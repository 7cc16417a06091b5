#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

// The purchases a limited shop row allows before it blocks until its reset date.
class IShopItemLimitsController {
 public:
  virtual ~IShopItemLimitsController() = default;
  // Purchases left: the saved count, the row's limit before the first purchase, 0 without a row.
  virtual std::int32_t GetShopItemLeftAmount(const std::string& id) = 0;
  // A purchase of the row is blocked (always without a row).
  virtual bool IsAnyItemLimits(const std::string& id) = 0;
  // Counts one purchase; the last allowed one sets the reset date a cooldown later.
  virtual void WithdrawItem(const std::string& id) = 0;
  // The saved reset date; false, logged, before the first purchase.
  virtual bool TryGetPurchaseCooldownDateTime(const std::string& id, engine::DateTime& date) = 0;
  // Refills the saved count to the row's limit; the reset date stays.
  virtual void ResetLimits(const std::string& id) = 0;
};
