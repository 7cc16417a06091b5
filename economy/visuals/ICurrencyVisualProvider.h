#pragma once

#include <memory>
#include <string>

#include "economy/currency/EItemType.h"
#include "engine/task/Task.h"

class ItemCommonVisualData;

// Display records of currencies: name, amount text and icons by size.
class ICurrencyVisualProvider {
 public:
  virtual ~ICurrencyVisualProvider() = default;
  // None when the currency icons cannot be loaded (the provider logs why).
  virtual engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetCurrencyViewData(EItemType type,
                                                                                       std::string amount) = 0;
};
