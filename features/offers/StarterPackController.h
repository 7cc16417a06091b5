#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/IGameReloadEvents.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/IStarterPackController.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "features/shop/IShopDataProvider.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class IAnalyticsEventDispatcher;
class IDemandLoader;
class IHudState;
class IMiscInfoDataProvider;
class IOfferLootboxUIController;
class IOffersDataProvider;
class IOffersStateStorage;
class ISpecialOfferDataProvider;
class ISpecialOffersStorage;
class ITimeProvider;
class IUniversalConditionsController;
class IViewProvider;
class IWidgetSlotsController;
class SlotWidgetView;
struct RewardContainer;

// The one-off starter pack: it turns up the first time the conditions of the offers group "StarterPack" hold,
// runs for StarterPackDuration seconds with a HUD widget counting down, is announced once to the popup queue
// and sells from its popup. Once it has ended (bought, expired, taken back, or its conditions failed) it
// never comes back.
class StarterPackController final : public IStarterPackController,
                                    public IPurchaseResultHandler,
                                    public IInitializable,
                                    public engine::IDisposable,
                                    public std::enable_shared_from_this<StarterPackController> {
 public:
  static constexpr const char* WidgetKey = "StarterPack";
  static constexpr const char* OffersLabel = "feature_offers";
  static constexpr const char* OfferShowedEventName = "OfferShowed";
  static constexpr const char* OrderNameParameter = "OrderName";
  static constexpr const char* ObjectNameParameter = "ObjectName";
  static constexpr const char* MechanicDetailParameter = "MechanicDetail";
  static constexpr const char* ManualMechanicDetail = "manual";
  static constexpr const char* GroupId = "StarterPack";
  static constexpr const char* ShopSection = "SpecialOffers";

  using Inject = engine::di::Deps<ISpecialOfferDataProvider, ISpecialOffersStorage,
                                  engine::di::Lazy<IOfferLootboxUIController>, engine::di::Lazy<IShopDataProvider>,
                                  engine::di::Lazy<ITimeProvider>, IWidgetSlotsController, IViewProvider,
                                  IOffersDataProvider, IOffersStateStorage, IUniversalConditionsController,
                                  engine::di::Optional<IAnalyticsEventDispatcher>, IMiscInfoDataProvider,
                                  IDemandLoader, IHudState>;
  using Interfaces = engine::di::Implements<IStarterPackController, IPurchaseResultHandler, IInitializable,
                                            engine::IDisposable>;

  StarterPackController(std::shared_ptr<ISpecialOfferDataProvider> specialOfferDataProvider,
                        std::shared_ptr<ISpecialOffersStorage> specialOffersStorage,
                        engine::di::Lazy<IOfferLootboxUIController> offerLootboxUIController,
                        engine::di::Lazy<IShopDataProvider> shopDataProvider,
                        engine::di::Lazy<ITimeProvider> timeProvider,
                        std::shared_ptr<IWidgetSlotsController> widgetSlotsController,
                        std::shared_ptr<IViewProvider> viewProvider,
                        std::shared_ptr<IOffersDataProvider> offersDataProvider,
                        std::shared_ptr<IOffersStateStorage> offersStateStorage,
                        std::shared_ptr<IUniversalConditionsController> conditions,
                        std::shared_ptr<IAnalyticsEventDispatcher> analytics,
                        std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IDemandLoader> demandLoader,
                        std::shared_ptr<IHudState> hudState);
  ~StarterPackController() override;

  engine::Event<>& OnBecameAvailable() override { return _onBecameAvailable; }
  void ShowWithMechanicDetail(bool stopTime, const std::string& mechanicDetail) override;
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::StarterPack; }
  void Add() override;
  void Show(bool stopTime) override;
  void Confiscate() override { RemoveStarterPackOffer(false); }
  bool ShouldHideOffer() override;
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return _onUpdated->AsObservable(); }
  std::string Timer() override;
  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;
  void Initialize() override;
  void Dispose() override;

  // The availability check the start, each completed quest and each return to the board run.
  void SyncWithGroupAvailability();
  bool IsStarterPackGroupConditionsSatisfied() const;
  // The HUD widget once placed; none before.
  SlotWidgetView* ActiveView() const { return _activeView.get(); }
  // The popup's opening; the task ends once the popup was asked to show, or the opening gave up.
  engine::Task<> ShowWithMechanicDetailAsync(bool stopTime, std::string mechanicDetail);

 private:
  static engine::Task<> StartAsync(std::weak_ptr<StarterPackController> weak);
  static engine::Task<> SubscribeHudAsync(std::weak_ptr<StarterPackController> weak);
  static engine::Task<> RegisterWidgetAsync(std::weak_ptr<StarterPackController> weak);
  static engine::Task<> OpenAsync(std::weak_ptr<StarterPackController> weak, std::string mechanicDetail);
  void InitializeStarterPackOffer();
  // A server profile replaced the saves: the offer's subscriptions and widget are let go and the offer is
  // set up again from the replaced saves.
  void OnGameReloaded();
  // Lets go of the widget and the subscriptions; `final` keeps the controller disposed and lets go of the
  // HUD's state and the reload notice too (a reload keeps the HUD's, which start-up made once).
  void TearDown(bool final);
  void OnQuestCompleted();
  void OnGameUiStateChanged(EGameUIState state);
  void EnsureExistingOfferRuntimeState();
  void AddStarterPackOfferToShop();
  void SubscribeExpiry();
  void RemoveStarterPackOffer(bool fromShop);
  void UpdateWidgetState();
  void StartWidgetTimerUpdates();
  void TryBindTimer();
  ShopItemRow FindShopRow() const;
  std::shared_ptr<const RewardContainer> StoredInfo() const;

  std::shared_ptr<ISpecialOfferDataProvider> _specialOfferDataProvider;
  std::shared_ptr<ISpecialOffersStorage> _specialOffersStorage;
  engine::di::Lazy<IOfferLootboxUIController> _offerLootboxUIController;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<ITimeProvider> _timeProvider;
  std::shared_ptr<IWidgetSlotsController> _widgetSlotsController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IOffersDataProvider> _offersDataProvider;
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IAnalyticsEventDispatcher> _analytics;
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IHudState> _hudState;

  engine::Event<> _onBecameAvailable;
  std::optional<std::string> _offerId;
  engine::Ref<SlotWidgetView> _activeView;
  bool _timerBound = false;
  bool _wasAvailable = false;
  bool _isDisposed = false;
  bool _questSubscribed = false;
  // The widget is being obtained.
  bool _widgetLoading = false;
  std::unique_ptr<engine::rx::Subject<ESpecialOfferType>> _onUpdated;
  engine::rx::CompositeDisposable _disposable;
  engine::rx::CompositeDisposable _subscription;
  engine::rx::Disposable _widgetTimerSubscription;
  // The HUD's state event while subscribed, and the HUD object it lives with.
  engine::Event<EGameUIState>* _hudStateEvent = nullptr;
  engine::Ref<engine::Object> _hudObject;
  engine::SubscriptionToken _hudStateToken = 0;
  GameReloadSubscription _reload;
};
