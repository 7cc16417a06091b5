#pragma once

#include <cstdint>

#include "economy/currency/Currency.h"

// What escaping from the jail tile gives and costs.
class IJailController {
 public:
  virtual ~IJailController() = default;
  // The hero stands on a jail tile whose visit has not ended in an escape.
  virtual bool IsPlayerInJailWithoutEscape() = 0;
  // The escape by a double on try `attempts`, counted from 1.
  virtual void OnDoubleDiceRelease(std::int32_t attempts) = 0;
  // Charges the release and returns the roubles actually taken.
  virtual Currency ReleaseByPay() = 0;
};
