#pragma once

#include <algorithm>
#include <vector>

#include "core/EItemType.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ProductInfoSave.h"

// How the purchase condition types read the purchase history.
namespace PurchaseRecords {

// A record of a product whose shop price type is one of `types`.
inline bool IsPricedIn(const IShopDataProvider& shop, const ProductInfoSave& purchase,
                       const std::vector<EItemType>& types) {
  if (purchase.productID.empty()) return false;
  EItemType priceType = EItemType::None;
  if (!shop.TryGetItemPriceType(purchase.productID, priceType)) return false;
  return std::find(types.begin(), types.end(), priceType) != types.end();
}

// The record with a product id that `accepts` takes and the latest purchase time; the earlier record in
// list order on a tie; null when there is none.
template <class Accept>
const ProductInfoSave* Latest(const std::vector<ProductInfoSave>& purchases, Accept accepts) {
  const ProductInfoSave* latest = nullptr;
  for (const ProductInfoSave& purchase : purchases) {
    if (purchase.productID.empty() || !accepts(purchase)) continue;
    if (!latest || purchase.lastPurchaseTime > latest->lastPurchaseTime) latest = &purchase;
  }
  return latest;
}

}  // namespace PurchaseRecords
