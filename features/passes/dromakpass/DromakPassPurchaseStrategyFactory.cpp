/*
 * Maps the product ids from the pass data to purchase strategies, so a caller holding only a sku
 * can find the one to run. Initialize builds the map and then prepares the mapped strategies;
 * until it has run, GetStrategy finds nothing.
 */
#include "features/passes/dromakpass/DromakPassPurchaseStrategyFactory.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/Log.h"

void DromakPassPurchaseStrategyFactory::Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                                                   const std::string& battlePassId,
                                                   std::function<void(bool)> setHasPremiumPass,
                                                   std::function<void()> onProgressChanged) {
  if (_initialized) return;
  // The ids are copied into the map here, so a later change in the data does not reach it.
  const auto& data = _dataProvider.Value();
  const std::vector<std::pair<const char*, std::pair<std::string, std::shared_ptr<IDromakPassPurchaseStrategy>>>>
      products{{"DromakPassBasicIapId", {data->GetPremiumShopData().Sku, _regular}},
               {"DromakPassPlusIapId", {data->GetPassPlusShopData().Sku, _passPlus}},
               {"DromakPassUpgradeIapId", {data->GetUpgradeShopData().Sku, _upgrade}}};
  // Order decides a clash: if the first two products both carry the id "a", the entry first points
  // to _regular, the repeat is logged, and it ends at _passPlus.
  for (const auto& [key, product] : products) {
    const auto& [sku, strategy] = product;
    // A product without an id can never be bought; one sharing another's id would grant the other's terms.
    if (sku.empty()) {
      engine::Log::Error(std::string("[DromakPassPurchaseStrategyFactory] ") + key +
                         " has no product id: that product cannot be bought.");
      continue;
    }
    if (_strategies.contains(sku))
      engine::Log::Error(std::string("[DromakPassPurchaseStrategyFactory] ") + key + " repeats the product id '" + sku +
                         "': it now buys only this product.");
    _strategies[sku] = strategy;
  }
  // Goes over the map, not the three members, so a strategy left without an id gets no controller
  // or callbacks here.
  for (const auto& [sku, strategy] : _strategies)
    strategy->Initialize(battlePassController, battlePassId, setHasPremiumPass, onProgressChanged);
  _initialized = true;
}

std::shared_ptr<IDromakPassPurchaseStrategy> DromakPassPurchaseStrategyFactory::GetStrategy(
    const std::string& sku) const {
  if (sku.empty()) return nullptr;
  const auto found = _strategies.find(sku);
  return found == _strategies.end() ? nullptr : found->second;
}
