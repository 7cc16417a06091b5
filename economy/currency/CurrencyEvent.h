#pragma once

#include "economy/currency/Currency.h"

// A balance change, refresh or display-only redraw, as counters see it.
class CurrencyEvent {
 public:
  Currency before;
  Currency after;
  bool draw = true;
};
