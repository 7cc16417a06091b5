#pragma once

#include <memory>
#include <optional>

#include "core/playevents/ShopData.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/offers/IOfferLootboxUIController.h"
#include "startup/foundation/Initializables.h"

class IItemVisualProvider;
class IOffersStateStorage;
class IProductsManager;
class IStarterPackController;
class IViewProvider;
class OfferPackPopUpView;

// Runs the popup of the starter-pack offer: shows the offer's record with a countdown, and buys the offer
// row through the product routing, one purchase at a time; a bought offer is counted, taken back from the
// player's offers and its popup hidden.
class OfferLootboxUIController final : public IOfferLootboxUIController,
                                       public IInitializable,
                                       public engine::IDisposable,
                                       public std::enable_shared_from_this<OfferLootboxUIController> {
 public:
  static constexpr const char* PurchaseFrom = "Pop-up";
  static constexpr const char* WindowId = "lootbox_offer";
  static constexpr const char* PurchaseSection = "SpecialOffers";

  using Inject = engine::di::Deps<engine::di::Lazy<IViewProvider>, engine::di::Lazy<IItemVisualProvider>, IOffersStateStorage,
                                  engine::di::Lazy<IStarterPackController>, engine::di::Lazy<IProductsManager>>;
  using Interfaces = engine::di::Implements<IOfferLootboxUIController, IInitializable, engine::IDisposable>;

  OfferLootboxUIController(engine::di::Lazy<IViewProvider> viewProvider,
                           engine::di::Lazy<IItemVisualProvider> visualProvider,
                           std::shared_ptr<IOffersStateStorage> offersStateStorage,
                           engine::di::Lazy<IStarterPackController> starterPackController,
                           engine::di::Lazy<IProductsManager> productsManager);
  ~OfferLootboxUIController() override;

  bool IsViewLoaded() const override;
  void Show(engine::DateTime endTime, ShopData shopData,
            std::shared_ptr<const RewardContainer> offerDataContainer) override;
  engine::Task<> ShowAsync(engine::DateTime endTime, ShopData shopData,
                           std::shared_ptr<const RewardContainer> offerDataContainer) override;
  void Hide() override;
  void Initialize() override {}
  void Dispose() override;

  OfferPackPopUpView* View() const { return _shopBoxView.get(); }

 private:
  static engine::Task<> ShowFlow(std::shared_ptr<OfferLootboxUIController> self, engine::DateTime endTime,
                                 ShopData shopData, std::shared_ptr<const RewardContainer> offerDataContainer);
  static engine::Task<> LoadView(std::shared_ptr<OfferLootboxUIController> self);
  void Buy();
  void OnPurchased(bool success);

  engine::di::Lazy<IViewProvider> _viewProvider;
  // A scene object: reads as none once destroyed.
  engine::Ref<OfferPackPopUpView> _shopBoxView;
  std::optional<ShopData> _shopData;
  engine::di::Lazy<IItemVisualProvider> _visualProvider;
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
  engine::di::Lazy<IStarterPackController> _starterPackController;
  engine::di::Lazy<IProductsManager> _productsManager;
  // Set from a buy until its answer, so that a second tap buys nothing.
  bool _isPurchasing = false;
  engine::rx::CompositeDisposable _viewSubscriptions;
};
