#pragma once

#include <string>

#include "core/EItemType.h"
#include "core/playevents/ShopData.h"

// The shop record of a pass product sold for real money: the store id as id and sku, enabled, every amount
// zero.
inline ShopData PassProductRecord(const std::string& id) {
  ShopData record;
  record.ID = id;
  record.Sku = id;
  record.ProductCurrency = EItemType::IAP;
  record.PriceCurrency = EItemType::IAP;
  record.Enabled = true;
  return record;
}
