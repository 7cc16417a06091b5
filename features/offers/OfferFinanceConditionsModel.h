#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// What the offers keep of the player's store purchases: the recent prices and what follows from them.
struct OfferFinanceConditionsModel {
  std::string Version = "1.40.0";
  // The mean of RecentPurchaseChecks; 0 before the first purchase.
  float AvgCheck = 0;
  // The largest price ever recorded; 0 before the first purchase.
  float MaxCheck = 0;
  // Whole days since the last recorded purchase, advanced at app start.
  std::int32_t DaysAfterLastPurchase = 0;
  bool IsFirstPurchaseMade = false;
  // The prices of the latest purchases, oldest first.
  std::vector<float> RecentPurchaseChecks;

  DROMAK_RECORD(OfferFinanceConditionsModel, Version, AvgCheck, MaxCheck, DaysAfterLastPurchase, IsFirstPurchaseMade,
                RecentPurchaseChecks)
};

DROMAK_TYPE(OfferFinanceConditionsModel, "Offers.OfferFinanceConditionsModel")
