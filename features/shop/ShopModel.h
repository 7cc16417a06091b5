#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/premium/PremiumEntitlementSaveData.h"
#include "features/shop/ShopItemSaveData.h"

// The shop's save: per-row purchase state, dates per subscription id and the premium entitlement.
struct ShopModel {
  std::string Version = "1.41.0";
  std::vector<ShopItemSaveData> PurchasedShopItemsSaves;
  std::map<std::string, engine::DateTime> SubscriptionsBuyDateTime;
  // End dates per product id; older versions read premium from here, so every grant still writes it.
  std::map<std::string, engine::DateTime> SubscriptionEndDateTimes;
  // Null in a save written before the record existed.
  std::shared_ptr<PremiumEntitlementSaveData> Premium = std::make_shared<PremiumEntitlementSaveData>();

  DROMAK_RECORD(ShopModel, Version, PurchasedShopItemsSaves, SubscriptionsBuyDateTime, SubscriptionEndDateTimes,
                Premium)
};

DROMAK_TYPE(ShopModel, "Shop.ShopModel")
