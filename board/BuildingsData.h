/*
 * Holds one building's config values as a plain record whose members all have defaults, so a fresh
 * row is empty strings and zeros. The record macro repeats the member names for serialization,
 * while the defaulted equality compares every member, floats exactly. The binary codec of this
 * table keeps a field list of its own, so a new member has to be added there as well.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Buildings config: one business building with its prices, levels and stat ranges.
struct BuildingsData {
  std::string ID;
  std::string GoodsID;
  std::string MobsterIDs;
  float MobPower = 0;
  float MobPowerFactor = 0;
  std::int32_t CostRUB = 0;
  std::int32_t CostUSD = 0;
  std::int32_t Levels = 0;
  std::int32_t StatExpStart = 0;
  std::int32_t StatExpMax = 0;
  std::int32_t StatFeeRUBStart = 0;
  std::int32_t StatFeeRUBMax = 0;
  std::int32_t StatFeeUSDStart = 0;
  std::int32_t StatFeeUSDMax = 0;
  std::int32_t StatUpgradePriceRUBStart = 0;
  std::int32_t StatUpgradePriceRUBMax = 0;
  std::int32_t StatUpgradePriceUSDStart = 0;
  std::int32_t StatUpgradePriceUSDMax = 0;
  std::int32_t UpgradeLevels = 0;
  std::int32_t StatCapacityUpgStart = 0;
  std::int32_t StatCapacityUpgMax = 0;
  std::int32_t StatSalesUpgStart = 0;
  std::int32_t StatSalesUpgMax = 0;
  std::int32_t StatCapacityUpgRUBStart = 0;
  std::int32_t StatCapacityUpgRUBMax = 0;
  std::int32_t StatCapacityUpgUSDStart = 0;
  std::int32_t StatCapacityUpgUSDMax = 0;
  std::int32_t StatSalesUpgRUBStart = 0;
  std::int32_t StatSalesUpgRUBMax = 0;
  std::int32_t StatSalesUpgUSDStart = 0;
  std::int32_t StatSalesUpgUSDMax = 0;
  // The default 0 is not the "no banner" value of BannerImage, which is -1:
  // BannerImage::FromID(0).isNone() is false.
  std::int32_t BannerImageID = 0;

  // A member left out of this list still compiles and still takes part in equality, but the record
  // does not know it.
  DROMAK_RECORD(BuildingsData, ID, GoodsID, MobsterIDs, MobPower, MobPowerFactor, CostRUB, CostUSD, Levels,
                StatExpStart, StatExpMax, StatFeeRUBStart, StatFeeRUBMax, StatFeeUSDStart, StatFeeUSDMax,
                StatUpgradePriceRUBStart, StatUpgradePriceRUBMax, StatUpgradePriceUSDStart,
                StatUpgradePriceUSDMax, UpgradeLevels, StatCapacityUpgStart, StatCapacityUpgMax,
                StatSalesUpgStart, StatSalesUpgMax, StatCapacityUpgRUBStart, StatCapacityUpgRUBMax,
                StatCapacityUpgUSDStart, StatCapacityUpgUSDMax, StatSalesUpgRUBStart, StatSalesUpgRUBMax,
                StatSalesUpgUSDStart, StatSalesUpgUSDMax, BannerImageID)

  friend bool operator==(const BuildingsData&, const BuildingsData&) = default;
};
