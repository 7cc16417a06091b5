#pragma once

#include "economy/currency/CurrencyContainer.h"
#include "engine/serialization/Record.h"

// A level's value with the price of reaching it.
template <typename T>
struct UpgradeableValue {
  T value{};
  CurrencyContainer price;
  DROMAK_RECORD(UpgradeableValue, value, price)
};
