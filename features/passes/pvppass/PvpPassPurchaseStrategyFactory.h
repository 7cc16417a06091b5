#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/passes/pvppass/IPvpPassDataProvider.h"
#include "features/passes/pvppass/PvpPassPurchaseStrategies.h"

// The purchase strategy of each PvP pass product id, mapped once when the pass starts.
class PvpPassPurchaseStrategyFactory {
 public:
  using Inject = engine::di::Deps<IPvpPassDataProvider, PvpPassLinePurchaseStrategy, PvpPassPlusPurchaseStrategy>;

  PvpPassPurchaseStrategyFactory(std::shared_ptr<IPvpPassDataProvider> dataProvider,
                                 std::shared_ptr<PvpPassLinePurchaseStrategy> line,
                                 std::shared_ptr<PvpPassPlusPurchaseStrategy> plus)
      : _dataProvider(std::move(dataProvider)), _line(std::move(line)), _plus(std::move(plus)) {}

  // Maps premium, pass plus and upgrade ids in this order (a repeated id takes the later strategy, an empty
  // one none) and binds both strategies; once the map holds an entry, later calls change nothing.
  void Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                  std::function<void()> onPurchaseApplied);
  // None for an empty or unmapped id.
  std::shared_ptr<IPvpPassPurchaseStrategy> GetStrategy(const std::string& sku) const;

  const std::shared_ptr<PvpPassLinePurchaseStrategy>& Line() const { return _line; }
  const std::shared_ptr<PvpPassPlusPurchaseStrategy>& Plus() const { return _plus; }

 private:
  std::shared_ptr<IPvpPassDataProvider> _dataProvider;
  std::shared_ptr<PvpPassLinePurchaseStrategy> _line;
  std::shared_ptr<PvpPassPlusPurchaseStrategy> _plus;
  std::map<std::string, std::shared_ptr<IPvpPassPurchaseStrategy>> _strategies;
};
