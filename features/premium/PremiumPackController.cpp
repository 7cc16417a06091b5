/*
 * Runs the life of the premium pack offer: it waits for the game and the payment channel, picks
 * the shop row for the current payment method, and keeps the stored offer, shop entry, HUD widget
 * and popup in step. Offer and entitlement changes are announced through _onUpdated, whose
 * subscriber recomputes the widget. Purchases end in HandlePremiumPackPurchased, which dates a
 * one-time premium and clears the offer a frame later. Async steps work through weak pointers and
 * _isDisposed, and a game reload tears the state down and starts it over.
 */
#include "features/premium/PremiumPackController.h"

#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/IDemandLoader.h"
#include "core/EItemType.h"
#include "core/IGameTime.h"
#include "core/MEvent.h"
#include "core/RetryBackoff.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "core/playevents/ShopData.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ISpecialOfferDataProvider.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopAdditionalOffersController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace premium_pack_controller {

constexpr const char* kTag = "PremiumPackController";
// The shop entry is listed for all time: the earliest and the latest date-time in the shop's date format.
constexpr const char* kEarliestDate = "0001-01-01 00:00:00";
constexpr const char* kLatestDate = "9999-12-31 23:59:59";

// Maps the payment method to the source recorded with a one-time grant; a method without a case of
// its own is recorded as Legacy.
EPremiumSource GrantSource(sdk::store::EPaymentMethod method) {
  switch (method) {
    case sdk::store::EPaymentMethod::Xsolla:
      return EPremiumSource::Xsolla;
    case sdk::store::EPaymentMethod::Quvix:
      return EPremiumSource::Quvix;
    case sdk::store::EPaymentMethod::YandexGames:
      return EPremiumSource::Yandex;
    default:
      return EPremiumSource::Legacy;
  }
}

}  // namespace premium_pack_controller

PremiumPackController::PremiumPackController(
    std::shared_ptr<IPremiumService> premiumService, std::shared_ptr<IGameTime> gameTime,
    std::shared_ptr<ISpecialOffersStorage> specialOffersStorage,
    std::shared_ptr<ISpecialOfferDataProvider> specialOfferDataProvider, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IShopDataProvider> shopDataProvider,
    engine::di::Lazy<IShopAdditionalOffersController> additionalOffers, std::shared_ptr<IMiscInfoDataProvider> misc,
    std::shared_ptr<IWidgetSlotsController> widgetSlotsController,
    std::shared_ptr<IOffersStateStorage> offersStateStorage, engine::di::Lazy<IPremiumDataProvider> premiumDataProvider,
    std::shared_ptr<IPremiumSkuCatalog> skuCatalog, std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
    engine::di::Lazy<IProductsManager> productsManager, std::shared_ptr<IHudState> hudState,
    engine::di::Lazy<engine::di::Optional<IProfileScreenController>> profileScreenController)
    : _premiumService(std::move(premiumService)),
      _gameTime(std::move(gameTime)),
      _specialOffersStorage(std::move(specialOffersStorage)),
      _specialOfferDataProvider(std::move(specialOfferDataProvider)),
      _viewProvider(std::move(viewProvider)),
      _demandLoader(std::move(demandLoader)),
      _shopDataProvider(std::move(shopDataProvider)),
      _additionalOffers(std::move(additionalOffers)),
      _misc(std::move(misc)),
      _widgetSlotsController(std::move(widgetSlotsController)),
      _offersStateStorage(std::move(offersStateStorage)),
      _premiumDataProvider(std::move(premiumDataProvider)),
      _skuCatalog(std::move(skuCatalog)),
      _paymentChannel(std::move(paymentChannel)),
      _productsManager(std::move(productsManager)),
      _hudState(std::move(hudState)),
      _profileScreenController(std::move(profileScreenController)),
      _onUpdated(std::make_unique<engine::rx::Subject<ESpecialOfferType>>()) {}

PremiumPackController::~PremiumPackController() { Dispose(); }

// Needs the controller to be owned by a shared_ptr already, because weak_from_this yields nothing
// inside a constructor. The widget starts loading here, whether or not there is an offer, while
// the shop row and the premium subscriptions wait in StartAsync.
void PremiumPackController::Initialize() {
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  engine::Task<> start = StartAsync(weak);
  start.Forget();
  EnsureWidget();
  SubscribeWidgetState();
  UpdateWidgetState();
}

void PremiumPackController::SubscribeWidgetState() {
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  _disposable.Add(_onUpdated->AsObservable().Subscribe([weak](ESpecialOfferType) {
    if (const auto self = weak.lock()) self->UpdateWidgetState();
  }));
}

// Static and given a weak pointer, so a suspended start does not keep the controller alive while
// it waits for the game. Its callers forget the task, so exceptions are logged here and go no
// further.
engine::Task<> PremiumPackController::StartAsync(std::weak_ptr<PremiumPackController> weak) {
  try {
    // The next frame at the earliest (after a reload its notice is still being raised), then the ready game.
    engine::Wait frame = engine::NextFrame();
    co_await frame;
    // Also true once the controller is gone or disposed; otherwise the wait could go on without
    // end. The check after it tells the cases apart.
    std::function<bool()> readyOrGone = [weak] {
      const auto self = weak.lock();
      return !self || self->_isDisposed || self->_hudState->IsGameReady();
    };
    engine::Wait ready = engine::WaitUntil(readyOrGone);
    co_await ready;
    const auto self = weak.lock();
    if (!self || self->_isDisposed) co_return;
    engine::Task<> init = self->WaitAndInitialize();
    co_await init;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// May run more than once, since the auto show also awaits it while the pack is not ready.
// InitializePremium's flag keeps a repeat from subscribing twice. Without a matching row, nothing
// is taken and premium is not initialized.
engine::Task<> PremiumPackController::WaitAndInitialize() {
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  std::function<bool()> channelReadyOrGone = [weak] {
    const auto self = weak.lock();
    return !self || self->_isDisposed || self->_paymentChannel->IsReady();
  };
  engine::Wait ready = engine::WaitUntil(channelReadyOrGone);
  co_await ready;
  // From here on self is used instead of this, because the controller may have been destroyed
  // during the wait.
  const auto self = weak.lock();
  if (!self || self->_isDisposed) co_return;
  engine::Log::Info("[PremiumPackController] Initialize started");
  if (const ShopItemRow row = self->ResolveForCaller("WaitAndInitialize")) {
    self->TakeRow(*row);
    self->SetupPopupView(*row);
    self->InitializePremium();
  }
}

// Returns nothing while the channel is not ready or when its method cannot sell the pack. The
// caller's name only serves the log.
std::optional<sdk::store::EPaymentMethod> PremiumPackController::TryGetCurrentPaymentMethod(const char* caller) const {
  if (!_paymentChannel->IsReady()) {
    engine::Log::Warning(fmt::format("[{}] {}: the payment channel is not ready; the premium pack logic is skipped.",
                                     premium_pack_controller::kTag, caller));
    return std::nullopt;
  }
  const sdk::store::EPaymentMethod method = _paymentChannel->CurrentPaymentMethod();
  if (method == sdk::store::EPaymentMethod::NotDefined || method == sdk::store::EPaymentMethod::Dummy) {
    engine::Log::Warning(fmt::format("[{}] {}: the payment method {} sells no premium pack; the premium pack logic is "
                                     "skipped.",
                                     premium_pack_controller::kTag, caller, static_cast<int>(method)));
    return std::nullopt;
  }
  return method;
}

// Returns the first row of the pack's section that has the pack's id and fits the payment method.
// The same id may appear in several rows, one per method, so the id alone does not decide.
ShopItemRow PremiumPackController::TryResolvePremiumPackShopItem(sdk::store::EPaymentMethod method) {
  for (const ShopItemRow& row : _shopDataProvider.Value()->GetProductsBySection(ShopSection, true))
    if (row && row->Id == ItemId && ShopItemDataExtensions::IsPaymentMethodMatch(*row, method)) return row;
  // The flag limits the error to one log entry, though this lookup is repeated by many steps;
  // later misses still return null.
  if (!_resolveFailureLogged) {
    _resolveFailureLogged = true;
    engine::Log::Error(fmt::format("[{0}]: Shop Item does not contain: {1} for payment method: {2}",
                                   premium_pack_controller::kTag, ItemId, static_cast<int>(method)));
  }
  return nullptr;
}

ShopItemRow PremiumPackController::ResolveForCaller(const char* caller) {
  const auto method = TryGetCurrentPaymentMethod(caller);
  return method ? TryResolvePremiumPackShopItem(*method) : nullptr;
}

// The row's PriceValue is the store sku, which is why it becomes the subscription id.
void PremiumPackController::TakeRow(const ShopItemData& row) {
  _offerId = row.Id;
  _subscriptionId = row.PriceValue;
  _isReady = true;
  engine::Log::Info("[PremiumPackController] ShopItem found: Id=" + row.Id + ", SubscriptionId=" + row.PriceValue);
}

void PremiumPackController::InitializePremium() {
  // Guards against a second set of subscriptions. Only a reload clears the flag, after TearDown
  // has dropped the first set.
  if (_premiumInitialized || _isDisposed) return;
  _premiumInitialized = true;
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  _reload.Take(engine::Object::FindObjectOfType<IGameReloadEvents>(true), [weak] {
    if (const auto self = weak.lock()) self->OnGameReloaded();
  });
  _disposable.Add(_premiumService->Changed().Subscribe([weak](engine::rx::Unit) {
    const auto self = weak.lock();
    if (!self || self->_isDisposed) return;
    self->_onUpdated->OnNext(ESpecialOfferType::PremiumPack);
  }));
  // Separate from Changed above: this one adds or removes the offer, while Changed only has the
  // widget recomputed.
  _disposable.Add(_premiumService->ActiveChanged().Subscribe([weak](bool active) {
    if (const auto self = weak.lock(); self && !self->_isDisposed) self->OnPremiumActiveChanged(active);
  }));

  const ShopItemRow row = ResolveForCaller("GetSubscriptionIdFromShop");
  _subscriptionId = row ? row->PriceValue : std::string();
  if (!row) {
    engine::Log::Error("[PremiumPackController] InitializePremium: no shop item for premium pack; aborting.");
    return;
  }
  TakeRow(*row);
  SetupPopupView(*row);

  if (_premiumService->IsActive()) {
    const auto end = _premiumService->EndUtc();
    engine::Log::Info(fmt::format("[{0}] Premium is active until {1} ({2}), skipping offer creation.",
                                  premium_pack_controller::kTag, end ? end->ToString("o") : std::string(),
                                  engine::Enum::ToString(_premiumService->Source())));
    // An active premium and a stored offer exclude each other, so a leftover offer is dropped and
    // no shop entry is made.
    if (const auto info = StoredInfo()) _specialOffersStorage->RemoveSpecialOfferInfo(info);
  } else {
    engine::Log::Info("[PremiumPackController] Premium is not active");
    if (StoredInfo()) {
      engine::Log::Info("[PremiumPackController] Existing special offer found. Adding as additional offer...");
      // The stored offer is already there, but its shop entry carries a callback into this object
      // and so has to be added anew.
      AddShopEntry(*row);
    } else {
      engine::Log::Info("[PremiumPackController] No existing special offer found in storage");
      if (IsConditionsSatisfied()) {
        engine::Log::Info("[PremiumPackController] Unlock condition satisfied. Adding offer...");
        Add();
      } else if (!_questSubscribed) {
        _questSubscribed = true;
        // Completing a quest may fulfil the unlock condition, so it is tested again each time. Add
        // does not store a second offer, which makes later completions harmless to an existing
        // one.
        MEvent::Subscribe<PlayEvent_QuestComplete>(this, [weak](const PlayEvent_QuestComplete&) {
          const auto self = weak.lock();
          if (self && !self->_isDisposed && self->IsConditionsSatisfied()) self->Add();
        });
      }
    }
  }
  // Makes the widget follow the state worked out above, in the branches without an offer too.
  _onUpdated->OnNext(ESpecialOfferType::PremiumPack);
  engine::Log::Info("[PremiumPackController] Initialization finished");
}

bool PremiumPackController::IsConditionsSatisfied() const {
  const auto provider = _premiumDataProvider.Value();
  return provider && provider->IsConditionsSatisfied();
}

std::shared_ptr<const RewardContainer> PremiumPackController::StoredInfo() const {
  return _specialOffersStorage->GetSpecialOfferInfo(ESpecialOfferType::PremiumPack);
}

// Stores the offer and lists it in the shop. When one is already stored, only the update is
// announced.
void PremiumPackController::Add() {
  if (_isDisposed) return;
  engine::Log::Info("[PremiumPackController] Adding Premium Pack offer...");
  if (StoredInfo()) {
    engine::Log::Info("[PremiumPackController] Offer already exists, skipping Add()");
  } else {
    _specialOffersStorage->AddSpecialOfferInfo(_specialOfferDataProvider->GetSpecialOfferInfo(ESpecialOfferType::PremiumPack));
    const ShopItemRow row = ResolveForCaller("Add");
    if (!row) return;
    _offerId = row->Id;
    _subscriptionId = row->PriceValue;
    _isReady = true;
    AddShopEntry(*row);
  }
  _onUpdated->OnNext(ESpecialOfferType::PremiumPack);
}

// Builds the shop entry from the row, with some values set here: it is enabled, listed for all
// time, and takes its conditions from the Premium table instead of the row.
void PremiumPackController::AddShopEntry(const ShopItemData& row) {
  ShopItemData entry;
  entry.Id = row.Id;
  entry.IsEnabled = true;
  entry.ProductSpriteName = row.ProductSpriteName;
  entry.Reward = ItemId;
  entry.PriceType = row.PriceType;
  entry.PriceValue = row.PriceValue;
  entry.Discount = row.Discount;
  entry.PurchaseLimit = row.PurchaseLimit;
  entry.PurchaseCooldown = row.PurchaseCooldown;
  entry.StartDate = premium_pack_controller::kEarliestDate;
  entry.EndDate = premium_pack_controller::kLatestDate;
  entry.ShopSection = ShopSection;
  if (const auto provider = _premiumDataProvider.Value()) {
    entry.ConditionStart = provider->GetConditionStart();
    entry.ConditionEnd = provider->GetConditionEnd();
  }
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  // Copied because the callback may run long after the row reference has ended.
  const std::string sku = row.PriceValue;
  _additionalOffers.Value()->AddAdditionalOffer(
      [weak, sku] {
        if (const auto self = weak.lock(); self && !self->_isDisposed) self->HandlePremiumPackPurchased(sku);
      },
      entry);
}

void PremiumPackController::Confiscate() {
  engine::Log::Info("[PremiumPackController] Confiscate called");
  RemovePremiumPackOffer();
}

// Removes both halves of the offer, the stored info and the shop entry, then announces it so that
// the widget hides. With nothing stored it only warns, so callers that expect this test StoredInfo
// first.
void PremiumPackController::RemovePremiumPackOffer() {
  engine::Log::Info("[PremiumPackController] Removing Premium Pack offer...");
  const auto info = StoredInfo();
  if (!info) {
    engine::Log::Warning("[PremiumPackController] No Premium Pack offer to remove");
    return;
  }
  _specialOffersStorage->RemoveSpecialOfferInfo(info);
  _additionalOffers.Value()->RemoveAdditionalOffer(_offerId);
  _onUpdated->OnNext(ESpecialOfferType::PremiumPack);
  engine::Log::Info("[PremiumPackController] Offer removed");
}

// The offer shows only when it is stored, premium is inactive and the conditions hold. For
// example, a stored offer with an unmet start condition stays hidden but is not removed.
bool PremiumPackController::ShouldHideOffer() {
  const bool hide = !StoredInfo() || _premiumService->IsActive() || !IsConditionsSatisfied();
  engine::Log::Info(fmt::format("[{0}] ShouldHideOffer={1}", premium_pack_controller::kTag, hide));
  return hide;
}

// The one place that decides whether the widget is visible. It also starts a missing widget's
// load, and EnsureWidgetAsync calls it again once the widget is placed.
void PremiumPackController::UpdateWidgetState() {
  if (_isDisposed) return;
  const bool hide = ShouldHideOffer();
  if (hide) {
    // Forgetting the availability lets the next one be announced again, for instance after a
    // premium has run out.
    _wasAvailable = false;
  } else {
    // The popup queue hears of an availability once, and only with the widget there to show it.
    if (!_wasAvailable && _activeView) {
      _wasAvailable = true;
      _onBecameAvailable.Raise();
    }
    EnsureWidget();
  }
  _widgetSlotsController->SetActive(WidgetKey, !hide);
}

void PremiumPackController::EnsureWidget() {
  // Allows one load at a time. The flag is cleared when a load ends, so a later update can try
  // again after a failure.
  if (_isDisposed || _activeView || _widgetLoadStarted) return;
  _widgetLoadStarted = true;
  engine::Task<> widget = EnsureWidgetAsync(weak_from_this());
  widget.Forget();
}

engine::Task<> PremiumPackController::EnsureWidgetAsync(std::weak_ptr<PremiumPackController> weak) {
  try {
    // Each attempt locks the controller afresh, so the pauses between attempts do not keep it
    // alive.
    std::function<engine::Task<SlotWidgetView*>()> attempt = [weak]() -> engine::Task<SlotWidgetView*> {
      const auto self = weak.lock();
      if (!self) return engine::Task<SlotWidgetView*>::FromResult(nullptr);
      return self->_viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::PremiumPack));
    };
    // Ends the retries when the controller is gone or disposed, or when a widget is already in
    // place.
    std::function<bool()> aborted = [weak] {
      const auto self = weak.lock();
      return !self || self->_isDisposed || self->_activeView;
    };
    engine::Task<SlotWidgetView*> load = RetryBackoff::UntilNotNull<SlotWidgetView*>(
        std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, std::move(aborted));
    SlotWidgetView* view = co_await load;
    const auto self = weak.lock();
    if (!self) co_return;
    self->_widgetLoadStarted = false;
    // The controller's state may have changed while loading, and an aborted retry can end without
    // a view.
    if (self->_isDisposed || !view || self->_activeView) co_return;
    // A refused placement leaves _activeView empty, so the next update of a visible offer starts
    // another load.
    if (!self->_widgetSlotsController->TryPlace(WidgetKey, &view->transform())) co_return;
    self->_activeView = view;
    view->BindClick([weak] {
      if (const auto live = weak.lock()) live->Show(false);
    });
    // An availability found before the widget existed was held back; this call announces it now.
    self->UpdateWidgetState();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    if (const auto self = weak.lock()) self->_widgetLoadStarted = false;
  }
}

void PremiumPackController::RedrawPremiumVisuals() {
  // The HUD and the fight screen redraw their energy, avatar and speed buttons on the premium service's own
  // announcements; the profile shows the premium state also while closed, so its next opening is current.
  if (const auto& profile = _profileScreenController.Value()) profile->DrawPremium();
}

// Expects the new state. A premium that begins takes the offer away; one that ends brings it back
// if the pack was set up, the conditions hold and a row still fits the payment method.
void PremiumPackController::OnPremiumActiveChanged(bool active) {
  RedrawPremiumVisuals();
  if (active) {
    if (StoredInfo()) RemovePremiumPackOffer();
    return;
  }
  if (_isReady && IsConditionsSatisfied() && ResolveForCaller("OnPremiumActiveChanged")) Add();
}

void PremiumPackController::Show(bool stopTime) {
  engine::Task<> show = ShowAsync(stopTime);
  show.Forget();
}

// Opens the popup through the demand loader under OffersLabel. Show forgets this task, so a failed
// load is logged here and the caller learns nothing of it.
engine::Task<> PremiumPackController::ShowAsync(bool stopTime) {
  engine::Log::Info(fmt::format("[{0}] Show called, stopTime={1}", premium_pack_controller::kTag, stopTime));
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  const std::shared_ptr<IDemandLoader> loader = _demandLoader;
  std::function<engine::Task<>()> open = [weak, stopTime] { return OpenAsync(weak, stopTime); };
  try {
    engine::Task<> guarded = loader->OpenGuardedAsync({OffersLabel}, std::move(open));
    co_await guarded;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// Tests the controller again after each wait. A popup without a stored offer is not shown, because
// the offer may have been removed while the content was loading.
engine::Task<> PremiumPackController::OpenAsync(std::weak_ptr<PremiumPackController> weak, bool stopTime) {
  {
    const auto self = weak.lock();
    if (!self || self->_isDisposed) co_return;
  }
  PremiumPackPopUpView* view = nullptr;
  {
    const auto self = weak.lock();
    engine::Task<PremiumPackPopUpView*> ensure = self->EnsureViewAsync();
    view = co_await ensure;
  }
  const auto self = weak.lock();
  if (!self || self->_isDisposed || !view) co_return;
  if (!self->StoredInfo()) {
    engine::Log::Warning("[PremiumPackController] No special offer found for Show()");
    co_return;
  }
  // Recorded only when absent, so reopening the popup does not move the time of its first opening.
  if (!self->_offerId.empty()) self->_offersStateStorage->SetOfferFirstOpenUtcIfAbsent(self->_offerId, TimeManager::UtcNow());
  view->Show(stopTime);
}

// Returns the popup loaded and wired up, or null. Loading and binding are tracked apart: after a
// reload the view may still exist while its subscriptions are gone, and then only the binding is
// repeated.
engine::Task<PremiumPackPopUpView*> PremiumPackController::EnsureViewAsync() {
  if (_premiumPackPopUpView && _viewBound) co_return _premiumPackPopUpView.get();
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  PremiumPackPopUpView* view = _premiumPackPopUpView.get();
  if (!view) {
    engine::Task<PremiumPackPopUpView*> load = _viewProvider->GetAsync<PremiumPackPopUpView>();
    view = co_await load;
  }
  const auto self = weak.lock();
  if (!self || self->_isDisposed || !view) co_return nullptr;
  self->_premiumPackPopUpView = view;
  // Two overlapping calls may both wait for the load; the one that resumes first binds, and the
  // other skips this, so a click is not handled twice.
  if (!self->_viewBound) {
    self->_viewBound = true;
    if (self->_popupShopItem) view->Setup(*self->_popupShopItem);
    self->_disposable.Add(view->PurchaseClicked().Subscribe([weak](engine::rx::Unit) {
      if (const auto live = weak.lock()) live->TryPurchase();
    }));
    const engine::Ref<PremiumPackPopUpView> held(view);
    self->_disposable.Add(view->OnCloseClick().Subscribe([held](engine::rx::Unit) {
      if (held) held->Hide();
    }));
    // A freshly bound popup starts hidden; OpenAsync shows it after its own checks.
    view->HideInstant();
  }
  co_return view;
}

// Works in either order: an existing popup is updated at once, and otherwise the kept row is
// applied when EnsureViewAsync binds the view.
void PremiumPackController::SetupPopupView(const ShopItemData& row) {
  _popupShopItem = row;
  if (_premiumPackPopUpView) _premiumPackPopUpView->Setup(row);
}

// Starts one purchase at a time. The row is resolved again, so the sku and price belong to the
// payment method in force at the click.
void PremiumPackController::TryPurchase() {
  if (!_canPurchase || _isDisposed) return;
  engine::Log::Info("[PremiumPackController]: TryPurchase called");
  if (!StoredInfo()) {
    engine::Log::Error(fmt::format("No special offer found for {0}", engine::Enum::ToString(ESpecialOfferType::PremiumPack)));
    return;
  }
  const ShopItemRow row = ResolveForCaller("TryPurchase");
  if (!row) return;
  _offerId = row->Id;
  _subscriptionId = row->PriceValue;
  _isReady = true;
  EItemType priceType{};
  // A row that names no price type cannot be bought; the buy button stays usable for a mended table.
  if (!engine::Enum::TryParse(row->PriceType, priceType)) {
    engine::Log::Error(fmt::format("[{0}] The price type '{1}' of '{2}' is no item type; nothing is bought.",
                                   premium_pack_controller::kTag, row->PriceType, row->Id));
    _canPurchase = true;
    return;
  }
  engine::Log::Info(fmt::format("[{0}] Attempting purchase: Id={1}, PriceType={2}, PriceValue={3}",
                                premium_pack_controller::kTag, row->Id, engine::Enum::ToString(priceType),
                                row->PriceValue));
  ShopData data;
  data.ID = row->Id;
  data.ProductQuantity = 1;
  // The currency follows the kind of product the channel sells, not the row's price type, which is
  // passed separately below.
  data.ProductCurrency = _paymentChannel->PremiumProductKind() == sdk::store::PremiumKind::Subscription
                             ? EItemType::Subscription
                             : EItemType::IAP;
  data.PriceQuantity = 0;
  data.PriceCurrency = priceType;
  data.ConsumeQuantity = 0;
  data.RepeatTime = 0;
  data.Enabled = false;
  data.Args = ItemId;
  data.Sku = row->PriceValue;
  data.RewardModifier = 0;
  ProductPurchaseArgs args;
  args.PurchaseFrom = "Pop_up";
  args.WindowId = "premium_pack";
  args.PurchaseSection = ShopSection;
  args.PurchaseDiscount = 0;
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  const std::string sku = row->PriceValue;
  // Runs with the purchase result. Buying is allowed again before success is looked at, so a
  // failed or cancelled attempt can be repeated.
  args.OnPurchase = [weak, sku](bool success) {
    const auto self = weak.lock();
    if (!self) return;
    engine::Log::Info(fmt::format("[{0}] Purchase result: success={1}", premium_pack_controller::kTag, success));
    self->_canPurchase = true;
    if (!success || self->_isDisposed) return;
    // The offer is removed first and the premium granted last, so the activation that follows the
    // grant finds no offer left to remove.
    self->Confiscate();
    if (self->_premiumPackPopUpView) self->_premiumPackPopUpView->Hide();
    self->HandlePremiumPackPurchased(sku);
  };
  // Set before the call: if the result arrived during the call itself, setting the flag afterwards
  // would leave the button blocked.
  _canPurchase = false;
  _productsManager.Value()->TryPurchase(data, args);
}

// Entry for purchases reported by sku. Skus outside the premium catalog are ignored, and the
// second argument is not used.
void PremiumPackController::HandlePurchasedItem(const std::string& sku, bool) {
  if (!_skuCatalog->IsPremiumSku(sku)) return;
  // Only fills a gap; an id already taken from the shop row is kept.
  if (_subscriptionId.empty()) _subscriptionId = sku;
  HandlePremiumPackPurchased(sku);
}

// Grants premium only for a one-time product. For a subscription no date is set here and only the
// clean-up below runs.
void PremiumPackController::HandlePremiumPackPurchased(const std::string& sku) {
  if (_paymentChannel->PremiumProductKind() == sdk::store::PremiumKind::IAP) {
    const auto days = _misc->GetValue<std::int32_t>(EMiscType::PremiumPackDays);
    const EPremiumSource source = premium_pack_controller::GrantSource(_paymentChannel->CurrentPaymentMethod());
    // Counted from the game clock's now, not from a current end: 30 days bought on 10 May give 9
    // June.
    const engine::DateTime end = _gameTime->UtcNow().AddDays(days);
    _premiumService->ApplyDate(source, end, sku, false, false);
    engine::Log::Info(fmt::format("[{0}] {1}: +{2} дн. → до {3} ({4})", premium_pack_controller::kTag, sku, days,
                                  end.ToString("o"), engine::Enum::ToString(source)));
  }
  const std::weak_ptr<PremiumPackController> weak = weak_from_this();
  // The clean-up waits a frame and is skipped without a HUD. The offer may already be gone by
  // then, as after a popup purchase, so it is tested first. Teardown cancels it through
  // _disposable.
  _disposable.Add(engine::rx::NextFrame().Subscribe([weak](engine::rx::Unit) {
    const auto self = weak.lock();
    if (!self || self->_isDisposed || !self->_hudState->HudExists()) return;
    engine::Log::Info("[PremiumPackController] Additional offer purchase callback triggered");
    if (self->StoredInfo()) self->RemovePremiumPackOffer();
    self->RedrawPremiumVisuals();
  }));
}

void PremiumPackController::Dispose() { TearDown(true); }

// Shared by the final Dispose and by a reload. Repeated calls do nothing, so the destructor may
// follow an explicit Dispose.
void PremiumPackController::TearDown(bool final) {
  if (_isDisposed) return;
  engine::Log::Info("[PremiumPackController] Dispose called");
  _viewBound = false;
  _widgetLoadStarted = false;
  // Set before anything is released, so callbacks that run during the teardown see it and stop.
  _isDisposed = true;
  if (_activeView) {
    _widgetSlotsController->Remove(WidgetKey);
    _activeView = nullptr;
  }
  _onUpdated->Dispose();
  // A reload fills the same container again, so there it is only emptied; the final teardown
  // closes it for good.
  if (final)
    _disposable.Dispose();
  else
    _disposable.Clear();
  if (_questSubscribed) {
    MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
    _questSubscribed = false;
  }
  // A reload keeps its own subscription: the pack starts over and hears the next one.
  if (final) _reload.Release();
}

// Starts the pack over on the same object. The widget is not requested here: the update raised at
// the end of InitializePremium brings it back if the offer is visible.
void PremiumPackController::OnGameReloaded() {
  TearDown(false);
  // TearDown disposed the old subject, so the new one must exist before SubscribeWidgetState
  // subscribes to it.
  _onUpdated = std::make_unique<engine::rx::Subject<ESpecialOfferType>>();
  SubscribeWidgetState();
  _premiumInitialized = false;
  // Must be cleared before StartAsync goes on, because a set flag ends its waits and the pack
  // would stay uninitialized.
  _isDisposed = false;
  engine::Task<> again = StartAsync(weak_from_this());
  again.Forget();
}
