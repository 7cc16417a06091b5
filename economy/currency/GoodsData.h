#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Goods table: one trade good with its rouble prices and icon. The id's fields are separated
// by "_"; the second is the index of the district that trades the good.
namespace Goods::Data {

struct GoodsData {
  std::string ID;
  std::int32_t BuyPrice = 0;
  std::int32_t SellPrice = 0;
  std::int32_t IconID = 0;

  DROMAK_RECORD(GoodsData, ID, BuyPrice, SellPrice, IconID)

  friend bool operator==(const GoodsData&, const GoodsData&) = default;
};

}  // namespace Goods::Data

DROMAK_TYPE(Goods::Data::GoodsData, "Goods.Data.GoodsData")
