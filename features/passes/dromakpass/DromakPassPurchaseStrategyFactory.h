#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategies.h"

// The purchase strategy of each pass product id, mapped once at the controller's start.
class DromakPassPurchaseStrategyFactory {
 public:
  using Inject = engine::di::Deps<RegularPassPurchaseStrategy, PassPlusPurchaseStrategy, UpgradePurchaseStrategy,
                                  engine::di::Lazy<IDromakPassDataProvider>>;

  DromakPassPurchaseStrategyFactory(std::shared_ptr<RegularPassPurchaseStrategy> regular,
                                    std::shared_ptr<PassPlusPurchaseStrategy> passPlus,
                                    std::shared_ptr<UpgradePurchaseStrategy> upgrade,
                                    engine::di::Lazy<IDromakPassDataProvider> dataProvider)
      : _regular(std::move(regular)),
        _passPlus(std::move(passPlus)),
        _upgrade(std::move(upgrade)),
        _dataProvider(std::move(dataProvider)) {}

  // Runs once; later calls change nothing. An empty or repeated product id is logged with its key.
  void Initialize(std::shared_ptr<IBattlePassController> battlePassController, const std::string& battlePassId,
                  std::function<void(bool)> setHasPremiumPass, std::function<void()> onProgressChanged);
  // Null for an empty or unregistered id.
  std::shared_ptr<IDromakPassPurchaseStrategy> GetStrategy(const std::string& sku) const;

 private:
  std::shared_ptr<RegularPassPurchaseStrategy> _regular;
  std::shared_ptr<PassPlusPurchaseStrategy> _passPlus;
  std::shared_ptr<UpgradePurchaseStrategy> _upgrade;
  engine::di::Lazy<IDromakPassDataProvider> _dataProvider;
  std::map<std::string, std::shared_ptr<IDromakPassPurchaseStrategy>> _strategies;
  bool _initialized = false;
};
