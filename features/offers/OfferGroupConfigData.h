#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One row of the OffersGroups table: a family of timed offers with its cooldowns and conditions.
struct OfferGroupConfigData {
  std::string OfferGroupID;
  // Minutes of group cooldown after a purchase of one of its offers; 0 or less: none.
  std::int32_t OfferGroupCooldownAfterBuyM = 0;
  // Minutes of group cooldown after one of its offers started; 0 or less: none.
  std::int32_t OfferGroupCooldownAfterShowM = 0;
  // Comma-separated universal condition ids that must all hold; empty: always.
  std::string Conditions;

  DROMAK_RECORD(OfferGroupConfigData, OfferGroupID, OfferGroupCooldownAfterBuyM, OfferGroupCooldownAfterShowM,
                Conditions)

  friend bool operator==(const OfferGroupConfigData&, const OfferGroupConfigData&) = default;
};

DROMAK_TYPE(OfferGroupConfigData, "OfferGroupConfigData")
