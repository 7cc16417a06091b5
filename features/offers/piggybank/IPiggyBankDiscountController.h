#pragma once

#include <optional>
#include <string>

#include "engine/rx/Observable.h"
#include "features/offers/piggybank/PiggyBankData.h"

// Which store product the current piggy bank sells under; the discount, once its condition has held, stays.
class IPiggyBankDiscountController {
 public:
  virtual ~IPiggyBankDiscountController() = default;
  // The offer ids whose discount has just switched on.
  virtual engine::rx::Observable<std::string> OnDiscountFirstActivated() const = 0;
  // None without a row; `Sku` for an empty offer id or while the discount is off; else the discount product.
  // May switch the discount on.
  virtual std::optional<std::string> GetActiveSku(const PiggyBankData* row, const std::string& offerId) = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};
