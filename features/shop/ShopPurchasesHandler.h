#pragma once

#include <memory>

#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopPurchasesHandler.h"
#include "startup/foundation/Initializables.h"

// Turns every bought product that names a reward into granted goods, scaled by the product's multiplier,
// and shows them in the reward popup. Listens once the shop's rows are ready.
class ShopPurchasesHandler final : public IShopPurchasesHandler, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRewardController>, engine::di::Lazy<ILootboxDataProvider>,
                                  engine::di::Lazy<engine::di::Optional<IRewardPopupController>>,
                                  engine::di::Lazy<IShopDataProvider>, engine::di::Lazy<IProductsEvents>>;
  using Interfaces = engine::di::Implements<IShopPurchasesHandler, IInitializable, engine::IDisposable>;

  ShopPurchasesHandler(engine::di::Lazy<IRewardController> rewardController,
                       engine::di::Lazy<ILootboxDataProvider> lootboxes,
                       engine::di::Lazy<engine::di::Optional<IRewardPopupController>> rewardPopup,
                       engine::di::Lazy<IShopDataProvider> shopDataProvider,
                       engine::di::Lazy<IProductsEvents> productsEvents);
  ~ShopPurchasesHandler() override;

  void Initialize() override;
  void Dispose() override;
  bool IsReady() const override { return _isReady; }
  // A reward id the catalogue lacks grants nothing (the catalogue logs it).
  void Handle(const ShopData& product, const ProductPurchaseArgs& args) override;

 private:
  engine::Task<> StartAsync();

  engine::di::Lazy<IRewardController> _rewardController;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  engine::di::Lazy<engine::di::Optional<IRewardPopupController>> _rewardPopup;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<IProductsEvents> _productsEvents;
  bool _isReady = false;
  engine::SubscriptionToken _token = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
