/*
 * Runs the one-time starter pack offer from activation to its end and keeps the HUD widget, the
 * shop row and the popup in step with it. Start-up, completed quests and a HUD state lead to
 * SyncWithGroupAvailability, which adds, resumes or removes the offer according to its group's
 * conditions. The stored entry means the offer is live; the separate offered flag outlives it and
 * blocks a second activation. Changes are announced through _onUpdated, and UpdateWidgetState
 * turns them into slot visibility, widget loading and timer binding. Subscriptions hold weak
 * pointers to the controller, so a pending callback does not keep it alive.
 */
#include "features/offers/StarterPackController.h"

#include <exception>
#include <utility>
#include <vector>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ITimeProvider.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/RetryBackoff.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "core/playevents/ShopData.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/offers/IOfferLootboxUIController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ISpecialOfferDataProvider.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/offers/OfferGroupConfigData.h"
#include "platform/AnalyticsParameters.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace starter_pack_controller {

constexpr const char* kTag = "StarterPackController";

// Cuts the text at commas, trims each part and drops the blank ones: " a, ,b " gives "a" and "b".
std::vector<std::string> SplitConditions(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound includes the size so that a trailing comma ends cleanly: for "a," the second pass
  // starts at 2, finds an empty part and moves start to 3.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string part = text.substr(start, comma - start);
    const std::size_t first = part.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) {
      const std::size_t last = part.find_last_not_of(" \t\r\n");
      parts.push_back(part.substr(first, last - first + 1));
    }
    start = comma + 1;
  }
  return parts;
}

}  // namespace starter_pack_controller

// Only stores the dependencies. The subscriptions need weak_from_this, which stays empty until a
// shared_ptr owns the object, so they wait for Initialize.
StarterPackController::StarterPackController(
    std::shared_ptr<ISpecialOfferDataProvider> specialOfferDataProvider,
    std::shared_ptr<ISpecialOffersStorage> specialOffersStorage,
    engine::di::Lazy<IOfferLootboxUIController> offerLootboxUIController,
    engine::di::Lazy<IShopDataProvider> shopDataProvider, engine::di::Lazy<ITimeProvider> timeProvider,
    std::shared_ptr<IWidgetSlotsController> widgetSlotsController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IOffersDataProvider> offersDataProvider, std::shared_ptr<IOffersStateStorage> offersStateStorage,
    std::shared_ptr<IUniversalConditionsController> conditions, std::shared_ptr<IAnalyticsEventDispatcher> analytics,
    std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IDemandLoader> demandLoader,
    std::shared_ptr<IHudState> hudState)
    : _specialOfferDataProvider(std::move(specialOfferDataProvider)),
      _specialOffersStorage(std::move(specialOffersStorage)),
      _offerLootboxUIController(std::move(offerLootboxUIController)),
      _shopDataProvider(std::move(shopDataProvider)),
      _timeProvider(std::move(timeProvider)),
      _widgetSlotsController(std::move(widgetSlotsController)),
      _viewProvider(std::move(viewProvider)),
      _offersDataProvider(std::move(offersDataProvider)),
      _offersStateStorage(std::move(offersStateStorage)),
      _conditions(std::move(conditions)),
      _analytics(std::move(analytics)),
      _misc(std::move(misc)),
      _demandLoader(std::move(demandLoader)),
      _hudState(std::move(hudState)),
      _onUpdated(std::make_unique<engine::rx::Subject<ESpecialOfferType>>()) {}

StarterPackController::~StarterPackController() { Dispose(); }

// Starts two independent tasks, so a HUD that appears late does not hold back the offer itself.
void StarterPackController::Initialize() {
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  engine::Task<> start = StartAsync(weak);
  start.Forget();
  engine::Task<> hud = SubscribeHudAsync(weak);
  hud.Forget();
}

// Carries just the weak pointer over the frame's wait. The exception is caught here because the
// task is forgotten and nobody awaits it.
engine::Task<> StarterPackController::StartAsync(std::weak_ptr<StarterPackController> weak) {
  engine::Wait frame = engine::NextFrame();
  co_await frame;
  const auto self = weak.lock();
  if (!self || self->_isDisposed) co_return;
  try {
    self->InitializeStarterPackOffer();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// Runs at start-up and again after a game reload, so whatever it subscribes must also be undone by
// TearDown(false).
void StarterPackController::InitializeStarterPackOffer() {
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  _reload.Take(engine::Object::FindObjectOfType<IGameReloadEvents>(true), [weak] {
    if (const auto self = weak.lock()) self->OnGameReloaded();
  });
  // The availability check runs once the rest of the start-up had its frame.
  _disposable.Add(engine::rx::NextFrame().Subscribe([weak](engine::rx::Unit) {
    const auto self = weak.lock();
    if (!self || self->_isDisposed) return;
    self->SyncWithGroupAvailability();
    // Read after the sync, which may have just activated the pack. Quests are watched only while
    // the pack has never been offered, and _questSubscribed keeps a second subscription out.
    if (!self->_specialOffersStorage->IsStarterPackOffered() && !self->_questSubscribed) {
      self->_questSubscribed = true;
      // The raw pointer is the key that OnQuestCompleted and TearDown use to unsubscribe.
      MEvent::Subscribe<PlayEvent_QuestComplete>(self.get(), [weak](const PlayEvent_QuestComplete&) {
        if (const auto live = weak.lock()) live->OnQuestCompleted();
      });
    }
  }));
}

engine::Task<> StarterPackController::SubscribeHudAsync(std::weak_ptr<StarterPackController> weak) {
  // Also true once the controller is gone or disposed; otherwise the wait would go on for as long
  // as no HUD appears.
  std::function<bool()> hudOrGone = [weak] {
    const auto self = weak.lock();
    return !self || self->_isDisposed || self->_hudState->HudExists();
  };
  engine::Wait wait = engine::WaitUntil(hudOrGone);
  co_await wait;
  const auto self = weak.lock();
  if (!self || self->_isDisposed) co_return;
  engine::Event<EGameUIState>* changed = self->_hudState->StateChanged();
  if (!changed) co_return;
  // Event, HUD object and token are kept for the final TearDown. This subscription stays in place
  // through a game reload, which is why InitializeStarterPackOffer does not renew it.
  self->_hudStateEvent = changed;
  self->_hudObject = self->_hudState->HudObject();
  self->_hudStateToken = changed->Subscribe([weak](EGameUIState state) {
    if (const auto live = weak.lock()) live->OnGameUiStateChanged(state);
  });
}

// A completed quest may fulfil the group's conditions. Once the pack has been offered, no later
// quest can activate it, so listening stops.
void StarterPackController::OnQuestCompleted() {
  if (_isDisposed) return;
  SyncWithGroupAvailability();
  if (_specialOffersStorage->IsStarterPackOffered() && _questSubscribed) {
    MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
    _questSubscribed = false;
  }
}

void StarterPackController::OnGameUiStateChanged(EGameUIState state) {
  if (state == EGameUIState::Vovurido) SyncWithGroupAvailability();
}

// An unknown group counts as not satisfied, which makes the sync withdraw a stored offer. A known
// group with no conditions, or with nothing but commas and blanks, counts as satisfied.
bool StarterPackController::IsStarterPackGroupConditionsSatisfied() const {
  OfferGroupConfigData group;
  if (!_offersDataProvider->TryGetGroup(GroupId, group)) return false;
  if (group.Conditions.empty()) return true;
  const std::vector<std::string> ids = starter_pack_controller::SplitConditions(group.Conditions);
  return ids.empty() || _conditions->IsAllConditionsSatisfied(ids);
}

void StarterPackController::SyncWithGroupAvailability() {
  if (_isDisposed) return;
  // Conditions that stop holding end a running offer too. The offered flag stays set, so the pack
  // does not come back when they hold again.
  if (!IsStarterPackGroupConditionsSatisfied()) {
    RemoveStarterPackOffer(false);
    UpdateWidgetState();
    return;
  }
  // A stored offer is resumed with its running time. Without one the flag decides: false means a
  // first activation, true means the offer has ended and nothing is added.
  if (StoredInfo())
    EnsureExistingOfferRuntimeState();
  else if (!_specialOffersStorage->IsStarterPackOffered())
    Add();
  UpdateWidgetState();
}

// Asks the storage each time instead of caching, so a removal is seen by the next check.
std::shared_ptr<const RewardContainer> StarterPackController::StoredInfo() const {
  return _specialOffersStorage->GetSpecialOfferInfo(ESpecialOfferType::StarterPack);
}

// A first activation stores the entry, sets the flag, starts the timed event and listens for its
// end. When an entry is already stored, it only announces and refreshes, and the running time is
// left alone.
void StarterPackController::Add() {
  if (_isDisposed) return;
  const bool stored = StoredInfo() != nullptr;
  // An ended offer is never activated again.
  if (_specialOffersStorage->IsStarterPackOffered() && !stored) return;
  if (!stored) {
    auto info = _specialOfferDataProvider->GetSpecialOfferInfo(ESpecialOfferType::StarterPack);
    // Without its catalogue entry nothing could be stored: the one-off offer is kept for a later check
    // instead of being marked offered with nothing to show.
    if (!info) {
      engine::Log::Error(std::string("[") + starter_pack_controller::kTag +
                         "]: The reward catalogue has no special offer of kind StarterPack; the starter pack is not "
                         "activated");
      return;
    }
    // The entry must be stored together with the flag: a set flag without an entry reads as an
    // ended offer.
    _specialOffersStorage->AddSpecialOfferInfo(std::move(info));
    _specialOffersStorage->SetIsStarterPackOffered(true);
    // The duration is configured in seconds: 86400 would make the offer end one day after this
    // moment.
    const auto seconds = _misc->GetValue<std::int32_t>(EMiscType::StarterPackDuration);
    _timeProvider.Value()->TryStartEvent(ETimeProviderEvent::StarterPack, TimeManager::UtcNow(),
                                         engine::TimeSpan::FromSeconds(seconds));
    AddStarterPackOfferToShop();
    SubscribeExpiry();
  }
  _onUpdated->OnNext(ESpecialOfferType::StarterPack);
  UpdateWidgetState();
}

// Runs on every sync that finds a stored offer, so its steps must bear repetition: the shop step
// returns when _offerId is set, and SubscribeExpiry replaces its earlier subscription.
void StarterPackController::EnsureExistingOfferRuntimeState() {
  bool isExpired = false;
  const auto time = _timeProvider.Value();
  if (!time->TryLoadEvent(ETimeProviderEvent::StarterPack, isExpired)) {
    // An offer imported without its timed event runs its full time from now.
    const auto seconds = _misc->GetValue<std::int32_t>(EMiscType::StarterPackDuration);
    time->TryStartEvent(ETimeProviderEvent::StarterPack, TimeManager::UtcNow(), engine::TimeSpan::FromSeconds(seconds));
  } else if (isExpired) {
    // The time has already run out, so the offer ends here; returning skips the shop and expiry
    // steps for an entry that no longer exists.
    RemoveStarterPackOffer(false);
    return;
  }
  AddStarterPackOfferToShop();
  SubscribeExpiry();
}

void StarterPackController::SubscribeExpiry() {
  // Without this, each sync of a running offer would add another expiry handler.
  _subscription.Clear();
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  _subscription.Add(
      _timeProvider.Value()->OnEventExpired(ETimeProviderEvent::StarterPack).Subscribe([weak](engine::rx::Unit) {
        const auto self = weak.lock();
        if (!self || self->_isDisposed) return;
        // Hidden here as well because RemoveStarterPackOffer returns early, without hiding the
        // popup, when no entry is stored.
        self->_offerLootboxUIController.Value()->Hide();
        self->RemoveStarterPackOffer(false);
      }));
}

// GroupId serves both as the offer group's key and as the shop row's Id. The result is null when
// the section has no such row, so callers must check it.
ShopItemRow StarterPackController::FindShopRow() const {
  for (const ShopItemRow& row : _shopDataProvider.Value()->GetProductsBySection(ShopSection, true))
    if (row && row->Id == GroupId) return row;
  return nullptr;
}

// Remembers the row's Id once. If the row is missing, _offerId stays empty and the next sync looks
// again.
void StarterPackController::AddStarterPackOfferToShop() {
  if (_offerId) return;
  if (const ShopItemRow row = FindShopRow()) {
    _offerId = row->Id;
    return;
  }
  engine::Log::Error(std::string("[") + starter_pack_controller::kTag + "]: Shop Item does not contain: " + GroupId);
}

// Expiry, a purchase and a sync can all ask for the removal; after the first one the early return
// makes the others do nothing. The offered flag is not touched.
void StarterPackController::RemoveStarterPackOffer(bool) {
  const auto info = StoredInfo();
  if (!info) return;
  // The storage removes by identity, so the pointer it returned is handed back. The entry must be
  // gone before the notice below, because listeners read the storage to decide whether to hide.
  _specialOffersStorage->RemoveSpecialOfferInfo(info);
  _offerId.reset();
  _offerLootboxUIController.Value()->Hide();
  _onUpdated->OnNext(ESpecialOfferType::StarterPack);
  UpdateWidgetState();
}

bool StarterPackController::ShouldHideOffer() { return StoredInfo() == nullptr; }

std::string StarterPackController::Timer() {
  const auto time = _timeProvider.Value();
  engine::TimeSpan left = time->GetEndTime(ETimeProviderEvent::StarterPack) - TimeManager::UtcNow();
  // Once the end has passed the difference is negative: an end at 12:00:00 read at 12:00:05 gives
  // -5 seconds, shown as zero.
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  return time->FormatTimerString(left);
}

// The sku is compared with the row's PriceValue, the same text that OpenAsync puts into the shop
// data. Other purchases, or a missing row, leave the offer alone.
void StarterPackController::HandlePurchasedItem(const std::string& sku, bool) {
  const ShopItemRow row = FindShopRow();
  if (row && sku == row->PriceValue) RemoveStarterPackOffer(true);
}

// Loads the HUD widget, places it in its slot and then starts its timer. Strong pointers live in
// inner blocks that close before each wait, so a slow load does not keep the controller alive.
engine::Task<> StarterPackController::RegisterWidgetAsync(std::weak_ptr<StarterPackController> weak) {
  try {
    {
      const auto self = weak.lock();
      if (!self || self->_activeView) co_return;
      self->_widgetSlotsController->SetActive(WidgetKey, !self->ShouldHideOffer());
    }
    std::function<engine::Task<SlotWidgetView*>()> attempt = [weak]() -> engine::Task<SlotWidgetView*> {
      const auto self = weak.lock();
      if (!self) return engine::Task<SlotWidgetView*>::FromResult(nullptr);
      return self->_viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::StarterPack));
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
    {
      const auto self = weak.lock();
      // Cleared before the checks that may return, so that after a load without a view a later
      // UpdateWidgetState can ask again.
      if (self) self->_widgetLoading = false;
      if (!self || self->_isDisposed || !view || self->_activeView) co_return;
      // _activeView is set only after the slot has accepted the view, so the rest of the class can
      // take a non-null _activeView as a placed widget.
      if (!self->_widgetSlotsController->TryPlace(WidgetKey, &view->transform())) co_return;
      self->_activeView = view;
      view->BindClick([weak] {
        if (const auto live = weak.lock()) live->Show(false);
      });
      self->_disposable.Add(self->_onUpdated->AsObservable().Subscribe([weak](ESpecialOfferType) {
        if (const auto live = weak.lock()) live->UpdateWidgetState();
      }));
    }
    // The widget may be placed before the game is ready, but its timer starts only afterwards.
    // Disposal ends this wait too.
    std::function<bool()> readyOrGone = [weak] {
      const auto self = weak.lock();
      return !self || self->_isDisposed || self->_hudState->IsGameReady();
    };
    engine::Wait ready = engine::WaitUntil(readyOrGone);
    co_await ready;
    const auto self = weak.lock();
    if (!self || self->_isDisposed) co_return;
    self->StartWidgetTimerUpdates();
    self->UpdateWidgetState();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    // After a failure the flag must not stay set, or UpdateWidgetState would never request the
    // widget again.
    if (const auto self = weak.lock()) self->_widgetLoading = false;
  }
}

// Can be called at any time and as often as needed: it derives the widget's state from the storage
// and acts only on differences such as a missing widget or an unbound timer.
void StarterPackController::UpdateWidgetState() {
  if (_isDisposed) return;
  const bool hide = ShouldHideOffer();
  _widgetSlotsController->SetActive(WidgetKey, !hide);
  // The widget is asked for once the offer shows: a player who is never offered the pack keeps a HUD
  // without it.
  if (!_activeView && !hide && !_widgetLoading) {
    // Set before the task starts, because another refresh during the load would otherwise request
    // a second widget.
    _widgetLoading = true;
    engine::Task<> widget = RegisterWidgetAsync(weak_from_this());
    widget.Forget();
  }
  if (!_activeView) return;
  // Resetting both flags lets an offer that shows again bind its timer anew and raise its
  // availability once more.
  if (hide) {
    _timerBound = false;
    _wasAvailable = false;
    _activeView->UnbindTimer();
    return;
  }
  // Raised only on the change from hidden to shown, and only with a widget in place; repeated
  // refreshes of a visible offer stay silent.
  if (!_wasAvailable) {
    _wasAvailable = true;
    _onBecameAvailable.Raise();
  }
  // Before the game is ready nothing is bound here; RegisterWidgetAsync does it later through
  // StartWidgetTimerUpdates.
  if (!_timerBound && _hudState->IsGameReady()) TryBindTimer();
}

// Tries to bind at once and then every second until it works, for instance while the timed event
// still reads as expired. An earlier interval is disposed first so that only one runs.
void StarterPackController::StartWidgetTimerUpdates() {
  if (_widgetTimerSubscription) _widgetTimerSubscription->Dispose();
  _timerBound = false;
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  _widgetTimerSubscription =
      engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Realtime).Subscribe([weak](std::int64_t) {
        const auto self = weak.lock();
        if (self && !self->_timerBound) self->TryBindTimer();
      });
  _disposable.Add(_widgetTimerSubscription);
  TryBindTimer();
}

void StarterPackController::TryBindTimer() {
  if (_timerBound || !_activeView) return;
  const auto time = _timeProvider.Value();
  // Without a live offer there is no time to show. _timerBound stays false, so a later attempt can
  // still bind.
  if (!StoredInfo() || time->IsExpired(ETimeProviderEvent::StarterPack)) {
    _activeView->UnbindTimer();
    return;
  }
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  // The widget receives a function instead of a fixed span, so each reading uses the current end
  // time and follows a change to it.
  _activeView->BindTimer([weak]() -> engine::TimeSpan {
    const auto self = weak.lock();
    if (!self) return engine::TimeSpan::Zero();
    return self->_timeProvider.Value()->GetEndTime(ETimeProviderEvent::StarterPack) - TimeManager::UtcNow();
  });
  _timerBound = true;
  // With the timer bound, the one-second retry has no work left.
  if (_widgetTimerSubscription) {
    _widgetTimerSubscription->Dispose();
    _widgetTimerSubscription.reset();
  }
  // When the event ends, the flag is cleared so that a later refresh may bind again.
  _disposable.Add(time->OnEventExpired(ETimeProviderEvent::StarterPack).Subscribe([weak](engine::rx::Unit) {
    const auto self = weak.lock();
    if (!self) return;
    if (self->_activeView) self->_activeView->UnbindTimer();
    self->_timerBound = false;
  }));
}

// Differs from an automatic show only in the mechanic detail, which reaches the analytics event.
void StarterPackController::Show(bool stopTime) { ShowWithMechanicDetail(stopTime, ManualMechanicDetail); }

void StarterPackController::ShowWithMechanicDetail(bool stopTime, const std::string& mechanicDetail) {
  engine::Task<> show = ShowWithMechanicDetailAsync(stopTime, mechanicDetail);
  show.Forget();
}

// Takes the text by value because the caller's string may be gone before the popup opens. The
// catch keeps a failed load or open from getting lost in the forgotten task.
engine::Task<> StarterPackController::ShowWithMechanicDetailAsync(bool, std::string mechanicDetail) {
  const std::weak_ptr<StarterPackController> weak = weak_from_this();
  const std::shared_ptr<IDemandLoader> loader = _demandLoader;
  std::function<engine::Task<>()> open = [weak, mechanicDetail] { return OpenAsync(weak, mechanicDetail); };
  try {
    engine::Task<> guarded = loader->OpenGuardedAsync({OffersLabel}, std::move(open));
    co_await guarded;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

engine::Task<> StarterPackController::OpenAsync(std::weak_ptr<StarterPackController> weak, std::string mechanicDetail) {
  const auto self = weak.lock();
  if (!self || self->_isDisposed) co_return;
  // The offer can end between the request and this point, so the entry is read again and nothing
  // opens without it.
  const auto info = self->StoredInfo();
  if (!info) co_return;
  const ShopItemRow row = self->FindShopRow();
  if (!row) {
    engine::Log::Error("Shop Item does not exist " + info->Id);
    co_return;
  }
  EItemType priceType{};
  // The throw comes before the first-open time and the analytics event are recorded, so an
  // unreadable price type leaves no trace of a show.
  if (!engine::Enum::TryParse(row->PriceType, priceType))
    throw engine::ArgumentError("[StarterPackController] The price type '" + row->PriceType + "' of '" + row->Id +
                                "' is no item type");
  ShopData data;
  data.ID = row->Id;
  data.ProductQuantity = 1;
  data.ProductCurrency = EItemType::Lootbox;
  data.PriceQuantity = 0;
  data.PriceCurrency = priceType;
  data.ConsumeQuantity = 0;
  data.RepeatTime = 0;
  data.Enabled = false;
  data.Args = GroupId;
  // HandlePurchasedItem later recognises the purchase by this same value.
  data.Sku = row->PriceValue;
  data.RewardModifier = 1.0f;
  self->_offersStateStorage->SetOfferFirstOpenUtcIfAbsent(row->Id, TimeManager::UtcNow());
  // Analytics may be absent; the popup then opens without the event.
  if (self->_analytics) {
    AnalyticsParametersWithCommonData parameters;
    parameters.Add(OrderNameParameter, engine::Value(row->Id));
    parameters.Add(ObjectNameParameter, engine::Value(row->PriceValue));
    parameters.Add(MechanicDetailParameter, engine::Value(mechanicDetail));
    self->_analytics->LogEvent(OfferShowedEventName, parameters.GetParameters());
  }
  const engine::DateTime end = self->_timeProvider.Value()->GetEndTime(ETimeProviderEvent::StarterPack);
  const auto ui = self->_offerLootboxUIController.Value();
  // self is held during this wait, so the controller stays alive until the show task finishes.
  engine::Task<> show = ui->ShowAsync(end, std::move(data), info);
  co_await show;
}

void StarterPackController::Dispose() { TearDown(true); }

// TearDown has disposed the old subject, so a new one must exist before anything is announced.
// _isDisposed must be false again too, as the deferred availability check tests it.
void StarterPackController::OnGameReloaded() {
  TearDown(false);
  _onUpdated = std::make_unique<engine::rx::Subject<ESpecialOfferType>>();
  _isDisposed = false;
  InitializeStarterPackOffer();
}

// With final false this prepares a restart: the subscription containers are emptied but stay
// usable, and the HUD and reload subscriptions remain. With final true the containers are disposed
// and those two go as well.
void StarterPackController::TearDown(bool final) {
  if (_isDisposed) return;
  // Set first, so a refresh triggered by the steps below returns at once.
  _isDisposed = true;
  _onUpdated->Dispose();
  if (final) {
    _disposable.Dispose();
    _subscription.Dispose();
  } else {
    _disposable.Clear();
    _subscription.Clear();
  }
  _timerBound = false;
  _wasAvailable = false;
  if (_widgetTimerSubscription) {
    _widgetTimerSubscription->Dispose();
    _widgetTimerSubscription.reset();
  }
  // Forgetting the view lets the first refresh after a reload request a new widget.
  if (_activeView) {
    _widgetSlotsController->Remove(WidgetKey);
    _activeView = nullptr;
  }
  if (_questSubscribed) {
    MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
    _questSubscribed = false;
  }
  if (!final) return;
  // Unsubscribes only while the HUD object is still there; a HUD that is gone is left alone.
  if (_hudStateEvent && _hudObject) _hudStateEvent->Unsubscribe(_hudStateToken);
  _hudStateEvent = nullptr;
  _reload.Release();
}
