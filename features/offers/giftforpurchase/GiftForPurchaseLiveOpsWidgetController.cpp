/*
 * Shows the gift's HUD widget while the gift is unclaimed, opens its window on a click and grants
 * the reward once a first purchase has been made. Start-up waits for the game, loads the widget
 * hidden and then tries to place it, again at later HUD state changes. The asynchronous steps hold
 * the controller weakly and check after each wait that it is still alive and not disposed. The
 * stored claimed flag gates placing, opening and claiming, so a claim must set it before the
 * widget is removed.
 */
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetController.h"

#include <functional>
#include <utility>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventWindowView.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetView.h"
#include "features/shop/IShopUiController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

namespace {

// Builds the context that attributes a grant to this gift; the flag decides whether the contents
// of a bundle carry the same attribution.
CurrencyOpArgs GiftForPurchaseArgs(bool propagateToLootboxChildren) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::GiftForPurchase;
  args.MechanicDetail = EMechanicDetail::GiftForPurchase;
  args.PropagateMechanicsToLootboxChildren = propagateToLootboxChildren;
  return args;
}

}  // namespace

GiftForPurchaseLiveOpsWidgetController::GiftForPurchaseLiveOpsWidgetController(
    std::shared_ptr<IUniversalConditionsController> conditions, std::shared_ptr<IWidgetSlotsController> widgetSlots,
    std::shared_ptr<IGiftForPurchaseEventDataProvider> dataProvider,
    std::shared_ptr<IGiftForPurchaseEventStorage> storage, std::shared_ptr<IOfferFinanceConditionsStorage> finance,
    std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<ILootboxDataProvider> lootboxes,
    engine::di::Lazy<IItemVisualProvider> itemVisuals, engine::di::Lazy<IRewardController> rewards,
    engine::di::Lazy<IDromakVisualProvider> dromakVisuals, std::shared_ptr<IDemandLoader> demandLoader,
    engine::di::Lazy<IShopUiController> shop, std::shared_ptr<IHudState> hudState)
    : _conditions(std::move(conditions)),
      _widgetSlots(std::move(widgetSlots)),
      _dataProvider(std::move(dataProvider)),
      _storage(std::move(storage)),
      _finance(std::move(finance)),
      _viewProvider(std::move(viewProvider)),
      _lootboxes(std::move(lootboxes)),
      _itemVisuals(std::move(itemVisuals)),
      _rewards(std::move(rewards)),
      _dromakVisuals(std::move(dromakVisuals)),
      _demandLoader(std::move(demandLoader)),
      _shop(std::move(shop)),
      _hudState(std::move(hudState)) {}

// Dispose may already have run by now; its guard turns the second call into a no-op.
GiftForPurchaseLiveOpsWidgetController::~GiftForPurchaseLiveOpsWidgetController() { Dispose(); }

void GiftForPurchaseLiveOpsWidgetController::Initialize() {
  // The controller must be owned by a shared_ptr here. Otherwise the weak pointer is empty and
  // StartAsync returns at once.
  engine::Task<> start = StartAsync(weak_from_this());
  start.Forget();
}

bool GiftForPurchaseLiveOpsWidgetController::IsRewardClaimed() const { return _storage->IsRewardClaimed(); }

engine::Task<> GiftForPurchaseLiveOpsWidgetController::StartAsync(Weak weak) {
  {
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    if (!self->_dataProvider->Data()) {
      engine::Log::Warning("[GiftForPurchaseLiveOpsWidgetController] No gift configured: the widget stays away");
      co_return;
    }
  }
  // Also true once the controller is gone or disposed, so the wait ends instead of polling forever
  // for a game that never becomes ready.
  std::function<bool()> readyOrGone = [weak] {
    const auto self = weak.lock();
    return !self || self->_disposed || self->_hudState->IsGameReady();
  };
  engine::Wait ready = engine::WaitUntil(readyOrGone);
  co_await ready;
  GiftForPurchaseLiveOpsWidgetView* widget = nullptr;
  {
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    engine::Task<GiftForPurchaseLiveOpsWidgetView*> load =
        self->_viewProvider->GetAsync<GiftForPurchaseLiveOpsWidgetView>();
    widget = co_await load;
  }
  const auto self = weak.lock();
  if (!self || self->_disposed || !widget) co_return;
  self->_widget = widget;
  // The widget stays hidden until a slot takes it, which may be much later if the conditions do
  // not hold yet.
  widget->gameObject().SetActive(false);
  widget->BindClick([weak] {
    if (const auto live = weak.lock()) live->OnWidgetClick();
  });
  // With the gift already claimed there is nothing to show, so the HUD is not even subscribed to.
  if (self->IsRewardClaimed()) co_return;
  engine::Event<EGameUIState>* changed = self->_hudState->StateChanged();
  if (!changed) co_return;
  self->_hudStateEvent = changed;
  // The event is kept as a raw pointer; this reference lets Dispose tell whether the HUD still
  // exists before unsubscribing.
  self->_hudObject = self->_hudState->HudObject();
  self->_hudStateToken = changed->Subscribe([weak](EGameUIState state) {
    if (const auto live = weak.lock()) live->OnHudStateChanged(state);
  });
  // The conditions may hold already, and waiting for the next state change would delay the widget.
  self->TryShowWidget();
}

void GiftForPurchaseLiveOpsWidgetController::OnHudStateChanged(EGameUIState state) {
  // Each entry into this state repeats the check, which picks up conditions that have come true
  // since. A widget already placed is not taken down when they fail later.
  if (state == EGameUIState::Vovurido) TryShowWidget();
}

void GiftForPurchaseLiveOpsWidgetController::TryShowWidget() {
  if (_disposed || _placedWidget || IsRewardClaimed()) return;
  const auto data = _dataProvider->Data();
  if (!data) return;
  if (!data->Conditions.empty() && !_conditions->IsConditionSatisfied(data->Conditions)) return;
  PlaceWidget();
}

void GiftForPurchaseLiveOpsWidgetController::PlaceWidget() {
  const auto data = _dataProvider->Data();
  if (_placedWidget || !_widget || !data) return;
  // A refused slot leaves _placedWidget null, so the next state change tries again.
  if (!_widgetSlots->TryPlace(data->EventId, &_widget->transform())) return;
  _placedWidget = _widget;
  const Weak weak = weak_from_this();
  // RemoveWidget clears the click handler, so placing binds it anew.
  _placedWidget->BindClick([weak] {
    if (const auto live = weak.lock()) live->OnWidgetClick();
  });
  engine::Task<> refresh = RefreshPictureAsync(weak);
  refresh.Forget();
}

engine::Task<> GiftForPurchaseLiveOpsWidgetController::RefreshPictureAsync(Weak weak) {
  std::shared_ptr<engine::Sprite> portrait;
  {
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    const auto data = self->_dataProvider->Data();
    if (!data || data->CharacterId == NoCharacter) co_return;
    engine::Task<std::shared_ptr<engine::Sprite>> made =
        self->_dromakVisuals.Value()->GetConcreteDromakCardSprite(data->CharacterId);
    portrait = co_await made;
  }
  const auto self = weak.lock();
  // The widget may have been removed by a claim while the portrait was loading.
  if (!self || self->_disposed || !self->_placedWidget) co_return;
  // No visual hides the picture.
  self->_placedWidget->SetCharacterSprite(std::move(portrait));
}

// Called by both a claim and Dispose; without a placed widget it does nothing. _widget itself
// stays set.
void GiftForPurchaseLiveOpsWidgetController::RemoveWidget() {
  if (!_placedWidget) return;
  _placedWidget->BindClick(nullptr);
  if (const auto data = _dataProvider->Data()) _widgetSlots->Remove(data->EventId);
  _placedWidget = nullptr;
}

void GiftForPurchaseLiveOpsWidgetController::OnWidgetClick() {
  if (_disposed || IsRewardClaimed()) return;
  const Weak weak = weak_from_this();
  // The opening is handed over as a function, so it checks the controller when it runs, not when
  // the click came.
  std::function<engine::Task<>()> open = [weak] { return OpenWindowAsync(weak); };
  engine::Task<> opening = _demandLoader->OpenGuardedAsync({OffersLabel}, std::move(open));
  opening.Forget();
}

engine::Task<> GiftForPurchaseLiveOpsWidgetController::OpenWindowAsync(Weak weak) {
  GiftForPurchaseEventWindowView* window = nullptr;
  {
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    window = self->_window.get();
    if (!window) {
      engine::Task<GiftForPurchaseEventWindowView*> load = self->_viewProvider->GetAsync<GiftForPurchaseEventWindowView>();
      window = co_await load;
    }
  }
  auto self = weak.lock();
  if (!self || self->_disposed || !window) co_return;
  // Overlapping openings share the first window and bind its button once.
  if (self->_window) {
    window = self->_window.get();
  } else {
    self->_window = window;
    window->BindClaimClick([weak] {
      if (const auto live = weak.lock()) live->OnClaim();
    });
  }
  // Clears what an earlier opening left, so a bundle with fewer items shows no stale tile. The
  // window reappears at the very end, once it is filled.
  window->Hide();
  const auto data = self->_dataProvider->Data();
  if (!data) co_return;

  // The bundle's payload serves as a second catalogue key, and that lookup yields the items to
  // show. An unknown bundle or an empty payload leaves the list empty and the tiles unfilled.
  RewardContainerList regular;
  if (const RewardContainerPtr bundle = self->_lootboxes->WithId(data->RewardsId);
      bundle && bundle->Payload && !bundle->Payload->empty())
    regular = self->_lootboxes->WithId(*bundle->Payload);
  const std::shared_ptr<IItemVisualProvider> visuals = self->_itemVisuals.Value();
  const engine::Ref<GiftForPurchaseEventWindowView> windowRef(window);
  // Released so that the waits below do not keep the controller alive; the window is watched
  // through windowRef instead.
  self.reset();
  // The window has two tiles: of three items, indexes 0 and 1 are shown and the third is not,
  // though the claim still hands over the whole bundle.
  for (std::size_t i = 0; i < regular.size() && i < 2; ++i) {
    engine::Task<IItemVisualProvider::VisualRef> made = visuals->CreateVisual(regular[i]);
    const IItemVisualProvider::VisualRef visual = co_await made;
    if (!windowRef) co_return;
    // A visual of another type becomes null here and is passed on as such.
    const auto item = std::dynamic_pointer_cast<const ItemCommonVisualData>(visual);
    if (i == 0)
      windowRef->ShowFirstReward(item);
    else
      windowRef->ShowSecondReward(item);
  }
  self = weak.lock();
  if (!self || self->_disposed || !windowRef) co_return;
  engine::Task<std::shared_ptr<const DromakCardDrawerData>> character =
      self->_dromakVisuals.Value()->GetConcreteDromakCardData(data->CharacterId);
  self.reset();
  const std::shared_ptr<const DromakCardDrawerData> card = co_await character;
  self = weak.lock();
  if (!self || self->_disposed || !windowRef) co_return;
  if (card) windowRef->ShowCharacterReward(*card);
  // The same condition decides what the button does, but OnClaim asks again at the click.
  windowRef->SetClaimButtonText(self->_finance->IsFirstPurchaseMade());
  windowRef->Show();
}

void GiftForPurchaseLiveOpsWidgetController::OnClaim() {
  if (_disposed || IsRewardClaimed()) return;
  // Before the first purchase the button leads to the shop. Nothing is granted or marked, so the
  // gift can still be claimed later.
  if (!_finance->IsFirstPurchaseMade()) {
    if (_window) _window->Hide();
    const std::shared_ptr<IShopUiController> shop = _shop.Value();
    shop->Initialize();
    shop->Show();
    return;
  }
  const auto data = _dataProvider->Data();
  if (!data) return;
  // The bundle's context reports its items under the gift too; a bundle the catalogue lacks leaves the
  // character alone.
  RewardContainerList rewards;
  // Runs parallel to rewards: entry i describes reward i, so the two must grow together. With a
  // known bundle both hold two entries, bundle then character; without it, one.
  std::vector<CurrencyOpArgs> contexts;
  if (const RewardContainerPtr bundle = _lootboxes->WithId(data->RewardsId)) {
    rewards.push_back(bundle);
    contexts.push_back(GiftForPurchaseArgs(true));
  }
  rewards.push_back(ItemRewardFactory::CreateConcreteDromak(data->CharacterId, 1));
  contexts.push_back(GiftForPurchaseArgs(false));
  _rewards.Value()->Claim(rewards, contexts, false);
  // Marked before the widget goes, so a later HUD state change cannot place it again.
  _storage->TryMarkRewardClaimed();
  if (_window) _window->Hide();
  RemoveWidget();
}

void GiftForPurchaseLiveOpsWidgetController::Dispose() {
  if (_disposed) return;
  // Set first, so that any start or opening still waiting stops when it resumes.
  _disposed = true;
  _lifetime.Cancel();
  // The event is touched only while the HUD object lives, as the stored pointer is not reset when
  // the HUD goes away.
  if (_hudStateEvent && _hudObject) _hudStateEvent->Unsubscribe(_hudStateToken);
  _hudStateEvent = nullptr;
  if (_widget) _widget->BindClick(nullptr);
  if (_window) _window->BindClaimClick(nullptr);
  RemoveWidget();
}
