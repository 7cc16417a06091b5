/*
 * Works out the premium pack's store ids from the shop's rows on every call and keeps no copy of
 * its own; with no shop the list is empty.
 */
#include "features/premium/PremiumSkuCatalog.h"

#include <algorithm>

#include "features/premium/PremiumService.h"

bool PremiumSkuCatalog::IsPremiumSku(const std::string& sku) const {
  if (sku.empty()) return false;
  // Checked before the rows, so the common id is recognised even without a shop.
  if (sku == PremiumService::PremiumPackSku) return true;
  const std::vector<std::string> skus = AllPremiumSkus();
  return std::find(skus.begin(), skus.end(), sku) != skus.end();
}

std::vector<std::string> PremiumSkuCatalog::AllPremiumSkus() const {
  std::vector<std::string> skus;
  const auto shop = _shop.Value();
  if (!shop) return skus;
  for (const ShopItemRow& row : shop->GetAllItemsData(false, true)) {
    if (row->ShopSection != "SpecialOffers" || row->Id != "PremiumPack" || row->PriceValue.empty()) continue;
    if (std::find(skus.begin(), skus.end(), row->PriceValue) == skus.end()) skus.push_back(row->PriceValue);
  }
  return skus;
}
