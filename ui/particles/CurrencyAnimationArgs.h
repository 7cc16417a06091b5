#pragma once

#include <functional>
#include <optional>

#include "economy/currency/Currency.h"
#include "engine/math/Vector2.h"

// A request for a currency animation: what flies, from where, to where and how large.
struct CurrencyAnimationArgs {
  Currency currency;
  engine::Vector2 start;
  std::optional<engine::Vector2> end;
  float scale = 1;
  std::function<void()> Callback;
};
