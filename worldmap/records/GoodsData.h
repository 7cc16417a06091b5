#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"
#include "core/WrappingAdd.h"

// What the records of one district keep per goods id: units bought and sold. Not the goods catalogue's
// row, which the economy owns.
struct GoodsData {
  std::int32_t buyCount = 0;
  std::int32_t sellCount = 0;

  GoodsData() = default;
  GoodsData(std::int32_t buyCount, std::int32_t sellCount) : buyCount(buyCount), sellCount(sellCount) {}

  // Field by field; each sum wraps around as a 32-bit count does.
  friend GoodsData operator+(const GoodsData& a, const GoodsData& b) {
    return GoodsData(WrappingAdd(a.buyCount, b.buyCount), WrappingAdd(a.sellCount, b.sellCount));
  }
  friend bool operator==(const GoodsData&, const GoodsData&) = default;

  DROMAK_RECORD(GoodsData, buyCount, sellCount)
};
