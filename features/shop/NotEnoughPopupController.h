/*
 * Declares the controller that prepares the not-enough popup in the background and opens it on
 * demand. Initialize starts the preparation, and Show depends on the state it leaves behind: a
 * live _view and a set _viewInitialized. The loading steps are static coroutines that receive a
 * shared_ptr to the controller, so a running load keeps it alive. Dispose ends the purchase
 * subscription and drops the listeners.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/shop/INotEnoughPopupController.h"
#include "startup/foundation/Initializables.h"

// Declarations are enough here, as the members hold these types only through Lazy, shared_ptr or
// Ref; the source file includes the headers it calls into.
class ILootboxDataProvider;
class IRemoteAssetsManager;
class IShopDataProvider;
class IShopLocalizationProvider;
class IShopLootboxUIController;
class IShopPurchaseController;
class IShopUiController;
class IShopVisualProvider;
class ITimeProvider;
class IViewProvider;
class NotEnoughPopupView;
namespace sdk::store {
class IPaymentChannel;
}

// Decides what the not-enough popup offers: the shop products whose reward holds an amount of the missing
// currency nearest the shortfall, one product per reward, none of the offer sections. Its view is loaded
// once the shop's content is there; until then, and while the shop is not ready, Show answers false.
class NotEnoughPopupController final : public INotEnoughPopupController,
                                       public IInitializable,
                                       public engine::IDisposable,
                                       public std::enable_shared_from_this<NotEnoughPopupController> {
 public:
  static constexpr const char* NotEnoughMoneySoundKey = "not_enough_money";
  // The content group StartAsync waits for before it asks for the view.
  static constexpr const char* ShopLabel = "feature_shop";

  using Inject = engine::di::Deps<engine::di::Lazy<IViewProvider>, IRemoteAssetsManager, engine::di::Lazy<IShopVisualProvider>,
                                  engine::di::Lazy<ILootboxDataProvider>, engine::di::Lazy<IShopDataProvider>,
                                  engine::di::Lazy<IShopLocalizationProvider>, engine::di::Lazy<ITimeProvider>,
                                  engine::di::Lazy<IShopLootboxUIController>,
                                  engine::di::Lazy<IShopPurchaseController>, engine::di::Lazy<IShopUiController>,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<INotEnoughPopupController, IInitializable, engine::IDisposable>;

  // The parameters follow the Inject list one for one, so a dependency added to one belongs at the
  // same place in the other. The payment channel is the optional one and may be null.
  NotEnoughPopupController(engine::di::Lazy<IViewProvider> viewProvider,
                           std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                           engine::di::Lazy<IShopVisualProvider> shopVisualProvider,
                           engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                           engine::di::Lazy<IShopDataProvider> shopDataProvider,
                           engine::di::Lazy<IShopLocalizationProvider> shopLocalizationProvider,
                           engine::di::Lazy<ITimeProvider> timeProvider,
                           engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController,
                           engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
                           engine::di::Lazy<IShopUiController> shopUiController,
                           std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel = nullptr);
  ~NotEnoughPopupController() override;

  // Waits for the shop's content, loads the view and hands it its services; returns at once.
  void Initialize() override;
  // True means the view was told to show and `onSuccess` is registered. It runs at each purchase
  // the view reports until the next Show or Dispose, and may be empty.
  bool Show(EItemType currencyType, std::int32_t amount, const std::string& goal,
            std::function<void()> onSuccess) override;
  void Hide() override;
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return _onNotEnough; }
  void Dispose() override;

  // Null before the load and after the scene object is destroyed. The pointer owns nothing, so ask
  // again rather than keep it.
  NotEnoughPopupView* View() const { return _view.get(); }

 private:
  static engine::Task<> StartAsync(std::shared_ptr<NotEnoughPopupController> self);
  // Joins a running load or starts one. It can end normally without a view, so test _view after
  // awaiting it.
  static engine::Task<> EnsureViewLoadedAsync(std::shared_ptr<NotEnoughPopupController> self);
  static engine::Task<> LoadView(std::shared_ptr<NotEnoughPopupController> self);
  // Uses the view, the shop screen's records and the catalogue without testing them; Show, its one
  // caller, has checked readiness first.
  void ShowWithPurchaseOptions(EItemType currencyType, std::int32_t amount, std::function<void()> onSuccess);

  // Looked up once the shop's content is there.
  engine::di::Lazy<IViewProvider> _viewProvider;
  // Not lazy: it is what StartAsync waits on before it looks up the others.
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  engine::di::Lazy<IShopVisualProvider> _shopVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<IShopLocalizationProvider> _shopLocalizationProvider;
  engine::di::Lazy<ITimeProvider> _timeProvider;
  engine::di::Lazy<IShopLootboxUIController> _shopLootboxUIController;
  engine::di::Lazy<IShopPurchaseController> _shopPurchaseController;
  engine::di::Lazy<IShopUiController> _shopUiController;
  // May be null, and is handed to the view as it is.
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;

  // A scene object: reads as none once destroyed.
  engine::Ref<NotEnoughPopupView> _view;
  // Stays set once the preparation is done, even if the view is destroyed later, which is why Show
  // tests _view as well.
  bool _viewInitialized = false;
  // Empty before the first load and after one that failed or gave no view, so the next need starts
  // afresh. It stays set after a success.
  std::optional<engine::Task<>> _viewLoadTask;
  // Holds one subscription at most, that of the latest successful Show.
  engine::rx::Disposable _onPurchasedSubscription;
  engine::Event<const NotEnoughDetails&> _onNotEnough;
};
