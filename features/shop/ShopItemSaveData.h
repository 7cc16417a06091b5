#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// What the shop saves of one row: purchases left under its limit, when the limit resets, and the ladder
// prices paid since the ladder last wrapped.
struct ShopItemSaveData {
  std::string Id;
  // Starts at the row's limit; may go below 0 for rows without one.
  std::int32_t ProductsLeft = 0;
  // When the used-up limit may reset; the default date while none is set.
  engine::DateTime PurchaseLimitResetDate;
  std::vector<std::string> PurchasedPrices;

  DROMAK_RECORD(ShopItemSaveData, Id, ProductsLeft, PurchaseLimitResetDate, PurchasedPrices)

  friend bool operator==(const ShopItemSaveData&, const ShopItemSaveData&) = default;
};
