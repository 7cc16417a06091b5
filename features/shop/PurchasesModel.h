#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "engine/serialization/Record.h"
#include "features/shop/ProductInfoSave.h"

// The purchase records: the history of store-priced purchases, the total spent per price type, and the
// order keys whose goods were already handed out.
struct PurchasesModel {
  std::string Version = "1.37.0";
  // Oldest first; one entry per purchase.
  std::vector<ProductInfoSave> ProductPurchases;
  // Game currencies: the prices paid; Ads: the number of ad purchases; store prices: the dollars paid.
  std::map<EItemType, float> TotalSpentPurchases;
  // Oldest first, at most 50.
  std::vector<std::string> GrantedPurchases;

  DROMAK_RECORD(PurchasesModel, Version, ProductPurchases, TotalSpentPurchases, GrantedPurchases)
};

DROMAK_TYPE(PurchasesModel, "Shop.PurchasesModel")
