#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyContainer.h"

// The trophy of a won attack or claim fight: goods of one kind for the player's kiosks and an amount of
// money, by item type.
struct TrophyData {
  // Empty when the trophy has no goods.
  std::string goodsID;
  std::int32_t goodsCount = 0;
  CurrencyContainer money;

  // Goods of a named kind, at least one, or any money that is not zero.
  bool hasTrophies() const {
    if (!goodsID.empty() && goodsCount >= 1) return true;
    return !money.isZero();
  }
};
