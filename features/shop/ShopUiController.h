/*
 * Declares the controller behind the shop screen, which receives its services through the
 * constructor and keeps the screen's state in its own members. Callers drive it through
 * Initialize, Show, Hide and Dispose, while building, view loading and purchase handling are
 * private static coroutines that take the controller as a smart pointer argument. Those coroutines
 * work on shared state: the flags, the view handle, the section and offer lists and the
 * subscription handles. Because a coroutine can be suspended while other calls run, a change to
 * one of these members has to be checked against the others.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopCategoryUiData.h"
#include "features/shop/ShopOfferUiData.h"
#include "ui/ReadinessSource.h"

class IGameReadiness;
class ILootboxDataProvider;
class IOfferCustomInfoProvider;
class IOfferDateManagementController;
class IRemoteAssetsManager;
class IShopDataProvider;
class IShopHudState;
class IShopItemLimitsController;
class IShopLocalizationProvider;
class IShopLootboxUIController;
class IShopPurchaseController;
class IShopVisualProvider;
class ITimeProvider;
class IUniversalConditionsController;
class IViewProvider;
class ShopScreenView;
struct ShopItemData;
namespace sdk::store {
class IPaymentChannel;
}

// Owns the shop screen: turns the shop rows into section, line and offer records, starts the offer and
// limit countdowns, refreshes a record after each purchase or countdown end, and binds the records to the
// screen's view.
class ShopUiController final : public IShopUiController,
                               public IReadinessSource,
                               public std::enable_shared_from_this<ShopUiController> {
 public:
  static constexpr const char* OffersSectionName = "Offers";
  static constexpr const char* SpecialOffersSectionName = "SpecialOffers";
  static constexpr const char* LimitsTimerKey = "LimitsTimer_";
  static constexpr const char* OfferTimerKey = "OfferTimer_";
  static constexpr std::int32_t MaximumLineSize = 3;
  static constexpr const char* ShopLabel = "feature_shop";

  // The prefixes keep the two countdowns of one id apart: for "sword" this gives
  // "LimitsTimer_sword", while GetOfferTimerKey gives "OfferTimer_sword". Code that starts a
  // countdown and code that looks it up must both build the key here, or they will miss each
  // other.
  static std::string GetLimitsTimerKey(const std::string& id) { return LimitsTimerKey + id; }
  static std::string GetOfferTimerKey(const std::string& id) { return OfferTimerKey + id; }

  using Inject = engine::di::Deps<IShopDataProvider, IShopVisualProvider, IShopLocalizationProvider,
                                  IShopPurchaseController, IViewProvider, IShopItemLimitsController,
                                  IOfferDateManagementController, ITimeProvider, IShopLootboxUIController,
                                  ILootboxDataProvider, IOfferCustomInfoProvider, IUniversalConditionsController,
                                  IRemoteAssetsManager, engine::di::Optional<IGameReadiness>, IShopHudState,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<IShopUiController, IReadinessSource>;
  // The parameters follow the order of the types in Inject, so a new service has to be added at
  // the same place in both. Inject marks IGameReadiness and IPaymentChannel as Optional, so treat
  // those two pointers as possibly null.
  ShopUiController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                   std::shared_ptr<IShopVisualProvider> shopVisualProvider,
                   std::shared_ptr<IShopLocalizationProvider> shopLocalizationProvider,
                   std::shared_ptr<IShopPurchaseController> shopPurchaseController,
                   std::shared_ptr<IViewProvider> viewProvider,
                   std::shared_ptr<IShopItemLimitsController> shopItemLimitsController,
                   std::shared_ptr<IOfferDateManagementController> offerDateManagementController,
                   std::shared_ptr<ITimeProvider> timeProvider,
                   std::shared_ptr<IShopLootboxUIController> shopLootboxUIController,
                   std::shared_ptr<ILootboxDataProvider> lootboxDataProvider,
                   std::shared_ptr<IOfferCustomInfoProvider> offerCustomInfoProvider,
                   std::shared_ptr<IUniversalConditionsController> universalConditionsController,
                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                   std::shared_ptr<IGameReadiness> gameReadiness, std::shared_ptr<IShopHudState> hudState,
                   std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel);
  ~ShopUiController() override;

  bool IsVisible() const override { return _isVisible; }
  bool IsReady() const override;
  // Hands out the member event itself, so a subscriber must not use the reference after the
  // controller is gone.
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }
  void Initialize() override;
  void Show() override;
  void Hide() override;
  // The vector is a new one for the caller, but its elements are shared pointers, so a change to a
  // record is seen by everyone who holds it.
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override;
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder clickablePlace, const std::string& id) override;
  void Dispose();

  // This and Offers return the live lists, not copies. Changing the list can invalidate iterators
  // and element references, so copy what you need before waiting on a task.
  const std::vector<ShopCategoryUiData>& ProductsCategories() const { return _productsCategories; }
  const std::vector<std::shared_ptr<ShopOfferUiData>>& Offers() const { return _offers; }
  ShopScreenView* View() const;

 private:
  // The coroutines are static and take self by value so that their frame owns a reference and the
  // controller outlives each suspension; a member coroutine would keep just a bare this. The
  // generation is also a copy: a build started with 3 still holds 3 after _initializeGeneration
  // has moved to 4.
  static engine::Task<> Build(std::shared_ptr<ShopUiController> self, std::int32_t generation);
  static engine::Task<> ShowAfterBuild(std::shared_ptr<ShopUiController> self);
  static engine::Task<> EnsureViewLoadedAsync(std::shared_ptr<ShopUiController> self);
  static engine::Task<> LoadView(std::shared_ptr<ShopUiController> self);
  // Takes a weak pointer, unlike the coroutines above, so a pending purchase does not keep the
  // controller alive. It has to be locked, and the result tested, before members are touched. The
  // id is taken by value because the caller's string may be gone when the coroutine resumes.
  static engine::Task<> HandlePurchasedItem(std::weak_ptr<ShopUiController> weak, std::string id);
  void AttachPurchaseAndClose();
  void BindView();
  bool PassesConditions(const ShopItemData& row);
  void RenderProducts();
  void RenderOffers();
  // False when the item is sold out for good; `left` is what remains to buy now (0 during a cool-down).
  bool IsAnyItemLimits(const std::string& id, std::int32_t& left);
  void StartPurchaseLimitsTimer(engine::DateTime end, const std::string& id);
  void SubscribeLimitsTimerExpired(const std::string& id);
  void StartOfferTimer(engine::DateTime end, const std::string& id);
  void UpdateInfo(const std::string& id);
  void UpdateProductInfo(const std::string& id);
  void UpdateOfferInfo(const std::string& id);
  std::shared_ptr<ShopProductUiData> GetProductUiDataById(const std::string& id) const;
  std::shared_ptr<ShopOfferUiData> GetOfferUiDataById(const std::string& id) const;

  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IShopVisualProvider> _shopVisualProvider;
  std::shared_ptr<IShopLocalizationProvider> _shopLocalizationProvider;
  std::shared_ptr<IShopPurchaseController> _shopPurchaseController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IShopItemLimitsController> _shopItemLimitsController;
  std::shared_ptr<IOfferDateManagementController> _offerDateManagementController;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IShopLootboxUIController> _shopLootboxUIController;
  std::shared_ptr<ILootboxDataProvider> _lootboxDataProvider;
  std::shared_ptr<IOfferCustomInfoProvider> _offerCustomInfoProvider;
  std::shared_ptr<IUniversalConditionsController> _universalConditionsController;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IGameReadiness> _gameReadiness;
  std::shared_ptr<IShopHudState> _hudState;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;

  bool _isVisible = false;
  bool _isReady = false;
  bool _purchaseAndCloseSubscriptionsAttached = false;
  std::int32_t _initializeGeneration = 0;
  engine::Task<> _initializeTask;
  // Optional, so that having no load task at all can be told apart from holding one, finished or
  // not.
  std::optional<engine::Task<>> _viewLoadTask;
  // A scene object: reads as none once destroyed.
  engine::Ref<ShopScreenView> _view;
  std::vector<ShopCategoryUiData> _productsCategories;
  std::vector<std::shared_ptr<ShopOfferUiData>> _offers;
  // Holds one handle per key. Members are destroyed in reverse order of declaration, so this map
  // and the two subscription members below go before the records, the view handle and the services
  // above; keep them declared after whatever their callbacks use.
  std::map<std::string, engine::rx::Disposable> _subscriptions;
  engine::rx::Disposable _itemPurchasedSubscription;
  engine::rx::CompositeDisposable _viewSubscriptions;
  engine::Event<> _onReadyChanged;
};
