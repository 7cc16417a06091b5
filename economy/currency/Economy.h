#pragma once

#include "economy/currency/Currency.h"

// The player's balances.
class Economy {
 public:
  // The least form until the economy storage lands: every balance is empty.
  static Currency Get(EItemType type) { return Currency(type, 0); }
};
