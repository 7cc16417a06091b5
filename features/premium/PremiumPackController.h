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
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "startup/foundation/Initializables.h"

namespace sdk::store {
class IPaymentChannel;
enum class EPaymentMethod;
}  // namespace sdk::store
class IDemandLoader;
class IGameTime;
class IHudState;
class IMiscInfoDataProvider;
class IOffersStateStorage;
class IPremiumDataProvider;
class IPremiumService;
class IPremiumSkuCatalog;
class IProductsManager;
class IProfileScreenController;
class IShopAdditionalOffersController;
class ISpecialOfferDataProvider;
class ISpecialOffersStorage;
class IViewProvider;
class IWidgetSlotsController;
class PremiumPackPopUpView;
class SlotWidgetView;
struct RewardContainer;

// The offer that sells premium. While premium is not active and its offer conditions hold, the pack is
// listed: its catalogue entry is in the special offers' save, a row is added to the shop's offers, a HUD
// widget shows, and its popup opens from the widget, the shop, the profile, the fight's locked speed and
// the popup queue. Buying it grants premium and takes the offer back; when premium ends it is listed again.
class PremiumPackController final : public IPremiumPackController,
                                    public IPurchaseResultHandler,
                                    public IInitializable,
                                    public engine::IDisposable,
                                    public std::enable_shared_from_this<PremiumPackController> {
 public:
  static constexpr const char* WidgetKey = "PremiumPack";
  static constexpr const char* OffersLabel = "feature_offers";
  static constexpr const char* ShopSection = "SpecialOffers";
  static constexpr const char* ItemId = "PremiumPack";

  using Inject = engine::di::Deps<IPremiumService, IGameTime, ISpecialOffersStorage, ISpecialOfferDataProvider,
                                  IViewProvider, IDemandLoader, engine::di::Lazy<IShopDataProvider>,
                                  engine::di::Lazy<IShopAdditionalOffersController>, IMiscInfoDataProvider,
                                  IWidgetSlotsController, IOffersStateStorage,
                                  engine::di::Lazy<IPremiumDataProvider>, IPremiumSkuCatalog,
                                  sdk::store::IPaymentChannel, engine::di::Lazy<IProductsManager>, IHudState,
                                  engine::di::Lazy<engine::di::Optional<IProfileScreenController>>>;
  using Interfaces = engine::di::Implements<IPremiumPackController, IPurchaseResultHandler, IInitializable,
                                            engine::IDisposable>;

  PremiumPackController(std::shared_ptr<IPremiumService> premiumService, std::shared_ptr<IGameTime> gameTime,
                        std::shared_ptr<ISpecialOffersStorage> specialOffersStorage,
                        std::shared_ptr<ISpecialOfferDataProvider> specialOfferDataProvider,
                        std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IDemandLoader> demandLoader,
                        engine::di::Lazy<IShopDataProvider> shopDataProvider,
                        engine::di::Lazy<IShopAdditionalOffersController> additionalOffers,
                        std::shared_ptr<IMiscInfoDataProvider> misc,
                        std::shared_ptr<IWidgetSlotsController> widgetSlotsController,
                        std::shared_ptr<IOffersStateStorage> offersStateStorage,
                        engine::di::Lazy<IPremiumDataProvider> premiumDataProvider,
                        std::shared_ptr<IPremiumSkuCatalog> skuCatalog,
                        std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
                        engine::di::Lazy<IProductsManager> productsManager, std::shared_ptr<IHudState> hudState,
                        engine::di::Lazy<engine::di::Optional<IProfileScreenController>> profileScreenController);
  ~PremiumPackController() override;

  engine::Event<>& OnBecameAvailable() override { return _onBecameAvailable; }
  std::string SubscriptionId() const override { return _subscriptionId; }
  std::string OfferId() const override { return _offerId; }
  bool IsReady() const override { return _isReady; }
  bool IsConditionsSatisfied() const override;
  engine::Task<> WaitAndInitialize() override;
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::PremiumPack; }
  void Add() override;
  void Show(bool stopTime) override;
  void Confiscate() override;
  bool ShouldHideOffer() override;
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return _onUpdated->AsObservable(); }
  std::string Timer() override { return {}; }
  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;
  void Initialize() override;
  void Dispose() override;

  // The popup's opening; ends once the popup was asked to show, or the opening gave up.
  engine::Task<> ShowAsync(bool stopTime);
  // The popup's buy button.
  void TryPurchase();
  // The popup once obtained, and the HUD widget once placed; none before.
  PremiumPackPopUpView* PopupView() const { return _premiumPackPopUpView.get(); }
  SlotWidgetView* ActiveView() const { return _activeView.get(); }

 private:
  static engine::Task<> StartAsync(std::weak_ptr<PremiumPackController> weak);
  // A server profile replaced the saves: everything subscribed but the reload notice is let go and the offer
  // is set up again as at the start. The widget comes back through its state updates.
  void OnGameReloaded();
  // Lets go of the widget, the view and every subscription; `final` keeps the controller disposed.
  void TearDown(bool final);
  void SubscribeWidgetState();
  static engine::Task<> EnsureWidgetAsync(std::weak_ptr<PremiumPackController> weak);
  static engine::Task<> OpenAsync(std::weak_ptr<PremiumPackController> weak, bool stopTime);
  engine::Task<PremiumPackPopUpView*> EnsureViewAsync();
  std::optional<sdk::store::EPaymentMethod> TryGetCurrentPaymentMethod(const char* caller) const;
  ShopItemRow TryResolvePremiumPackShopItem(sdk::store::EPaymentMethod method);
  ShopItemRow ResolveForCaller(const char* caller);
  void TakeRow(const ShopItemData& row);
  void InitializePremium();
  void OnPremiumActiveChanged(bool active);
  void AddShopEntry(const ShopItemData& row);
  void RemovePremiumPackOffer();
  void UpdateWidgetState();
  void EnsureWidget();
  void RedrawPremiumVisuals();
  void SetupPopupView(const ShopItemData& row);
  void HandlePremiumPackPurchased(const std::string& sku);
  std::shared_ptr<const RewardContainer> StoredInfo() const;

  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IGameTime> _gameTime;
  std::shared_ptr<ISpecialOffersStorage> _specialOffersStorage;
  std::shared_ptr<ISpecialOfferDataProvider> _specialOfferDataProvider;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<IShopAdditionalOffersController> _additionalOffers;
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IWidgetSlotsController> _widgetSlotsController;
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
  engine::di::Lazy<IPremiumDataProvider> _premiumDataProvider;
  std::shared_ptr<IPremiumSkuCatalog> _skuCatalog;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  engine::di::Lazy<IProductsManager> _productsManager;
  std::shared_ptr<IHudState> _hudState;
  engine::di::Lazy<engine::di::Optional<IProfileScreenController>> _profileScreenController;

  engine::Event<> _onBecameAvailable;
  std::unique_ptr<engine::rx::Subject<ESpecialOfferType>> _onUpdated;
  engine::rx::CompositeDisposable _disposable;
  engine::Ref<PremiumPackPopUpView> _premiumPackPopUpView;
  engine::Ref<SlotWidgetView> _activeView;
  std::optional<ShopItemData> _popupShopItem;
  bool _viewBound = false;
  bool _widgetLoadStarted = false;
  bool _isDisposed = false;
  bool _resolveFailureLogged = false;
  std::string _offerId;
  std::string _subscriptionId;
  bool _canPurchase = true;
  bool _isReady = false;
  bool _wasAvailable = false;
  bool _premiumInitialized = false;
  bool _questSubscribed = false;
  GameReloadSubscription _reload;
};
