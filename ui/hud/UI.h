#pragma once

#include <functional>
#include <string>

#include "economy/currency/CurrencyContainer.h"

// The UI facade the game's flows call into.
class UI {
 public:
  // Opens the not-enough offer for the largest missing currency of `price`; answers whether one opened.
  // Least form until the offers land: no offer exists, so a warning names the price and the goal, nothing
  // opens and the answer is false.
  static bool NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                                   std::function<void()> onSuccess);
};
