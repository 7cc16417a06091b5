#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/passes/IBattlePassController.h"
#include "features/passes/pvppass/IPvpPassPurchaseStrategy.h"
#include "features/shop/IProductsManager.h"

// What both strategies share: the purchase through the shop's routing and the binding to the pass.
class PvpPassPurchaseStrategyBase : public IPvpPassPurchaseStrategy {
 public:
  static constexpr std::int32_t PremiumLine = 1;

  void Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                  std::function<void()> onPurchaseApplied) override;
  engine::Task<bool> TryPurchaseAsync(ShopData shopData, std::function<void(bool)> onPurchased) override;

 protected:
  PvpPassPurchaseStrategyBase(engine::di::Lazy<IProductsManager> productsManager, std::string purchaseFrom)
      : _productsManager(std::move(productsManager)), _purchaseFrom(std::move(purchaseFrom)) {}
  // Line 1 unlocked once.
  void UnlockPremiumLine();
  void NotifyApplied();

  std::shared_ptr<IBattlePassController> _battlePassController;

 private:
  engine::di::Lazy<IProductsManager> _productsManager;
  std::string _purchaseFrom;
  std::function<void()> _onPurchaseApplied;
};

// The regular pass: the premium line.
class PvpPassLinePurchaseStrategy final : public PvpPassPurchaseStrategyBase {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IProductsManager>>;

  explicit PvpPassLinePurchaseStrategy(engine::di::Lazy<IProductsManager> productsManager)
      : PvpPassPurchaseStrategyBase(std::move(productsManager), "PvpPassLinePurchaseStrategy") {}

  void ApplyPurchase() override;
};

// The pass plus and the upgrade to it: the premium line, the plus flag of the season, and the season's start
// points, added only when the flag is newly set.
class PvpPassPlusPurchaseStrategy final : public PvpPassPurchaseStrategyBase {
 public:
  using Inject = engine::di::Deps<IPvpPassStorage, IPvpEventParamsProvider, IPvpPointsController,
                                  engine::di::Lazy<IProductsManager>>;

  PvpPassPlusPurchaseStrategy(std::shared_ptr<IPvpPassStorage> storage,
                              std::shared_ptr<IPvpEventParamsProvider> eventParams,
                              std::shared_ptr<IPvpPointsController> points,
                              engine::di::Lazy<IProductsManager> productsManager)
      : PvpPassPurchaseStrategyBase(std::move(productsManager), "PvpPassPlusPurchaseStrategy"),
        _storage(std::move(storage)),
        _eventParams(std::move(eventParams)),
        _points(std::move(points)) {}

  void ApplyPurchase() override;

 private:
  std::shared_ptr<IPvpPassStorage> _storage;
  std::shared_ptr<IPvpEventParamsProvider> _eventParams;
  std::shared_ptr<IPvpPointsController> _points;
};
