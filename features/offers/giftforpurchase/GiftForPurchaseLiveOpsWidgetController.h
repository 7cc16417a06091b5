#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class GiftForPurchaseEventWindowView;
class GiftForPurchaseLiveOpsWidgetView;
class IDemandLoader;
class IDromakVisualProvider;
class IGiftForPurchaseEventDataProvider;
class IGiftForPurchaseEventStorage;
class IHudState;
class IItemVisualProvider;
class ILootboxDataProvider;
class IOfferFinanceConditionsStorage;
class IRewardController;
class IShopUiController;
class IUniversalConditionsController;
class IViewProvider;
class IWidgetSlotsController;

// The first-purchase gift on the board: once the game is ready its HUD widget shows the gift character in
// the slot named by the event's id while the gift is unclaimed and its condition holds (tried again at each
// return of the HUD to the board). The widget opens the gift's window, whose button leads to the shop until
// the first store purchase and then grants the bundle and the character once.
class GiftForPurchaseLiveOpsWidgetController final
    : public IInitializable,
      public engine::IDisposable,
      public std::enable_shared_from_this<GiftForPurchaseLiveOpsWidgetController> {
 public:
  static constexpr const char* OffersLabel = "feature_offers";
  static constexpr const char* NoCharacter = "-1";

  using Inject = engine::di::Deps<IUniversalConditionsController, IWidgetSlotsController,
                                  IGiftForPurchaseEventDataProvider, IGiftForPurchaseEventStorage,
                                  IOfferFinanceConditionsStorage, IViewProvider, ILootboxDataProvider,
                                  engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<IRewardController>,
                                  engine::di::Lazy<IDromakVisualProvider>, IDemandLoader,
                                  engine::di::Lazy<IShopUiController>, IHudState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  GiftForPurchaseLiveOpsWidgetController(
      std::shared_ptr<IUniversalConditionsController> conditions, std::shared_ptr<IWidgetSlotsController> widgetSlots,
      std::shared_ptr<IGiftForPurchaseEventDataProvider> dataProvider,
      std::shared_ptr<IGiftForPurchaseEventStorage> storage, std::shared_ptr<IOfferFinanceConditionsStorage> finance,
      std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<ILootboxDataProvider> lootboxes,
      engine::di::Lazy<IItemVisualProvider> itemVisuals, engine::di::Lazy<IRewardController> rewards,
      engine::di::Lazy<IDromakVisualProvider> dromakVisuals, std::shared_ptr<IDemandLoader> demandLoader,
      engine::di::Lazy<IShopUiController> shop, std::shared_ptr<IHudState> hudState);
  ~GiftForPurchaseLiveOpsWidgetController() override;

  void Initialize() override;
  void Dispose() override;

  // The widget standing in its slot, or null.
  GiftForPurchaseLiveOpsWidgetView* PlacedWidget() const { return _placedWidget.get(); }
  // The window once opened, or null.
  GiftForPurchaseEventWindowView* Window() const { return _window.get(); }

 private:
  using Weak = std::weak_ptr<GiftForPurchaseLiveOpsWidgetController>;

  static engine::Task<> StartAsync(Weak weak);
  static engine::Task<> OpenWindowAsync(Weak weak);
  static engine::Task<> RefreshPictureAsync(Weak weak);
  void OnHudStateChanged(EGameUIState state);
  void TryShowWidget();
  void PlaceWidget();
  void RemoveWidget();
  void OnWidgetClick();
  void OnClaim();
  bool IsRewardClaimed() const;

  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IWidgetSlotsController> _widgetSlots;
  std::shared_ptr<IGiftForPurchaseEventDataProvider> _dataProvider;
  std::shared_ptr<IGiftForPurchaseEventStorage> _storage;
  std::shared_ptr<IOfferFinanceConditionsStorage> _finance;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<ILootboxDataProvider> _lootboxes;
  engine::di::Lazy<IItemVisualProvider> _itemVisuals;
  engine::di::Lazy<IRewardController> _rewards;
  engine::di::Lazy<IDromakVisualProvider> _dromakVisuals;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<IShopUiController> _shop;
  std::shared_ptr<IHudState> _hudState;
  engine::CancellationTokenSource _lifetime;
  engine::Ref<GiftForPurchaseLiveOpsWidgetView> _widget;
  engine::Ref<GiftForPurchaseLiveOpsWidgetView> _placedWidget;
  engine::Ref<GiftForPurchaseEventWindowView> _window;
  engine::Event<EGameUIState>* _hudStateEvent = nullptr;
  engine::Ref<engine::Object> _hudObject;
  engine::SubscriptionToken _hudStateToken = 0;
  bool _disposed = false;
};
