#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A FuzeReworks row: what fusing into one rarity costs and what one consumed copy or shard of that rarity
// is worth. `Rarity` is the rarity's name followed by "Shard" ("EpicShard"). `PriceType` and
// `UnlockConditionId` are read from the table's first row only.
struct DromakFuseData {
  std::string Rarity;
  // Fuse points that one fusion into this rarity costs.
  std::int32_t FusePointsPrice = 0;
  // The most missing points that may be bought when fusing into this rarity.
  std::int32_t FusePointsCanPaidBucks = 0;
  // Fuse points of one consumed copy (or shard) of a character of this rarity.
  std::int32_t FusePointsWhenFire = 0;
  std::string PriceType;
  // USD per bought point.
  float PriceValue = 0;
  std::string UnlockConditionId;

  DROMAK_RECORD(DromakFuseData, Rarity, FusePointsPrice, FusePointsCanPaidBucks, FusePointsWhenFire, PriceType,
                PriceValue, UnlockConditionId)

  friend bool operator==(const DromakFuseData&, const DromakFuseData&) = default;
};
