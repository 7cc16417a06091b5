/*
 * Routes a product id to the strategy that applies it, with pass plus and the upgrade sharing one
 * strategy.
 */
#include "features/passes/pvppass/PvpPassPurchaseStrategyFactory.h"

#include <utility>

void PvpPassPurchaseStrategyFactory::Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                                                std::function<void()> onPurchaseApplied) {
  // The map itself is the guard: if all three ids were empty it stays empty, and the next call
  // reads the ids and binds the strategies again.
  if (!_strategies.empty()) return;
  const std::pair<std::string, std::shared_ptr<IPvpPassPurchaseStrategy>> products[] = {
      {_dataProvider->GetPremiumShopData().Sku, _line},
      {_dataProvider->GetPassPlusShopData().Sku, _plus},
      {_dataProvider->GetUpgradeShopData().Sku, _plus}};
  for (const auto& [sku, strategy] : products)
    if (!sku.empty()) _strategies[sku] = strategy;
  _line->Initialize(battlePassController, onPurchaseApplied);
  _plus->Initialize(battlePassController, onPurchaseApplied);
}

std::shared_ptr<IPvpPassPurchaseStrategy> PvpPassPurchaseStrategyFactory::GetStrategy(const std::string& sku) const {
  if (sku.empty()) return nullptr;
  const auto found = _strategies.find(sku);
  return found == _strategies.end() ? nullptr : found->second;
}
