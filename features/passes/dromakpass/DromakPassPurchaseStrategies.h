/*
 * Gives the purchase strategies one common purchase path and leaves only the grant to the
 * subclasses. TryPurchaseAsync calls the virtual Grant once the shop reports success, and
 * HandlePurchase calls the same Grant directly. One subclass opens a line; the other adds the pass
 * plus steps and serves both the purchase and the upgrade, which differ only in the object name
 * they pass. Initialize must run before a grant.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/passes/IBattlePassController.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassPurchaseStrategy.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "features/shop/IProductsManager.h"

// What the three strategies share: the purchase through the shop's routing, then the grant step.
class DromakPassPurchaseStrategyBase : public IDromakPassPurchaseStrategy {
 public:
  // Both grants use this index, so a buyer of the regular pass already has the line open when the
  // upgrade runs, and the upgrade then skips the unlock.
  static constexpr std::int32_t PREMIUM_LINE = 1;

  engine::Task<bool> TryPurchaseAsync(ShopData shopData, std::function<void(bool)> onPurchased) override;
  // Applies the grant without going to the shop, so no purchase callback is called and no outcome
  // is returned.
  void HandlePurchase() override { Grant(); }
  void Initialize(std::shared_ptr<IBattlePassController> battlePassController, const std::string& battlePassId,
                  std::function<void(bool)> setHasPremiumPass, std::function<void()> onProgressChanged) override;

 protected:
  DromakPassPurchaseStrategyBase(engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                                 engine::di::Lazy<IProductsManager> productsManager)
      : _dataProvider(std::move(dataProvider)), _productsManager(std::move(productsManager)) {}
  virtual void Grant() = 0;

  engine::di::Lazy<IDromakPassDataProvider> _dataProvider;
  engine::di::Lazy<IProductsManager> _productsManager;
  // Null until Initialize, and while it is null neither Grant version changes anything.
  std::shared_ptr<IBattlePassController> _battlePassController;
  std::string _battlePassId;
  // May be empty: the pass plus grant tests it before the call, and the regular grant does not use
  // it.
  std::function<void(bool)> _setHasPremiumPass;
  std::function<void()> _onProgressChanged;
};

// The regular pass: unlocks line 1.
class RegularPassPurchaseStrategy final : public DromakPassPurchaseStrategyBase {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakPassDataProvider>, engine::di::Lazy<IProductsManager>>;

  RegularPassPurchaseStrategy(engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                              engine::di::Lazy<IProductsManager> productsManager)
      : DromakPassPurchaseStrategyBase(std::move(dataProvider), std::move(productsManager)) {}

 protected:
  void Grant() override;
};

// Pass plus and the upgrade to it: line 1 unlocked when locked, the one-time BPexp bonus credited before
// pass plus is marked (so the bonus itself is not boosted), then pass plus marked.
class PassPlusGrantStrategy : public DromakPassPurchaseStrategyBase {
 protected:
  PassPlusGrantStrategy(engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                        engine::di::Lazy<IProductsManager> productsManager, engine::di::Lazy<IDromakPassStorage> storage,
                        std::string objectName)
      : DromakPassPurchaseStrategyBase(std::move(dataProvider), std::move(productsManager)),
        _storage(std::move(storage)),
        _objectName(std::move(objectName)) {}
  void Grant() override;

 private:
  // Asked for its value only during the grant, to mark pass plus.
  engine::di::Lazy<IDromakPassStorage> _storage;
  // Goes into the currency operation's ObjectName, which tells the bonus of a direct purchase from
  // that of an upgrade.
  std::string _objectName;
};

class PassPlusPurchaseStrategy final : public PassPlusGrantStrategy {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakPassDataProvider>, engine::di::Lazy<IProductsManager>,
                                  engine::di::Lazy<IDromakPassStorage>>;

  PassPlusPurchaseStrategy(engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                           engine::di::Lazy<IProductsManager> productsManager,
                           engine::di::Lazy<IDromakPassStorage> storage)
      : PassPlusGrantStrategy(std::move(dataProvider), std::move(productsManager), std::move(storage),
                              "PassPlusBonus") {}
};

class UpgradePurchaseStrategy final : public PassPlusGrantStrategy {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakPassDataProvider>, engine::di::Lazy<IProductsManager>,
                                  engine::di::Lazy<IDromakPassStorage>>;

  UpgradePurchaseStrategy(engine::di::Lazy<IDromakPassDataProvider> dataProvider,
                          engine::di::Lazy<IProductsManager> productsManager,
                          engine::di::Lazy<IDromakPassStorage> storage)
      : PassPlusGrantStrategy(std::move(dataProvider), std::move(productsManager), std::move(storage),
                              "PassPlusUpgradeBonus") {}
};
