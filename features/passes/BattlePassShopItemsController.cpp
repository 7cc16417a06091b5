/*
 * Searches and collects shop products across the pass providers, asking them again on each call
 * instead of keeping a copy.
 */
#include "features/passes/BattlePassShopItemsController.h"

// Providers are asked in list order and the first match wins when two products share an id.
std::optional<ShopData> BattlePassShopItemsController::GetBattlePassData(const std::string& id) {
  if (id.empty()) return std::nullopt;
  for (const auto& provider : _providers)
    for (const ShopData& product : provider->GetAllShopProducts())
      if (product.ID == id) return product;
  return std::nullopt;
}

std::vector<ShopData> BattlePassShopItemsController::GetAvailableBattlePassItems() {
  std::vector<ShopData> all;
  for (const auto& provider : _providers)
    for (ShopData& product : provider->GetAllShopProducts()) all.push_back(std::move(product));
  return all;
}
