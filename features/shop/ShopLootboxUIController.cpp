/*
 * Shows a lootbox window for a shop row, or for a container the caller hands over, and starts the
 * purchase from its buy button. Both ShowBoxWindow overloads start a coroutine that takes a new
 * generation number, waits for the shared view load, builds the box and price visuals, and draws
 * if its number is still the latest. Hide also advances that number. The position id stored by a
 * show is what Buy passes on. Click handlers and the purchase callback hold weak references, while
 * the coroutines hold the controller strongly until they end.
 */
#include "features/shop/ShopLootboxUIController.h"

#include <utility>

#include "core/RewardContainer.h"
#include "economy/presentation/ILootboxInfoPanel.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "player/IGameReadiness.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemCommonVisualData.h"

ShopLootboxUIController::ShopLootboxUIController(engine::di::Lazy<IItemVisualProvider> visualProvider,
                                                 engine::di::Lazy<IViewProvider> viewProvider,
                                                 engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
                                                 engine::di::Lazy<IShopDataProvider> shopDataProvider,
                                                 engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                                                 std::shared_ptr<IGameReadiness> gameReadiness,
                                                 std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel)
    : _visualProvider(std::move(visualProvider)),
      _viewProvider(std::move(viewProvider)),
      _shopPurchaseController(std::move(shopPurchaseController)),
      _shopDataProvider(std::move(shopDataProvider)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _gameReadiness(std::move(gameReadiness)),
      _paymentChannel(std::move(paymentChannel)) {}

ShopLootboxUIController::~ShopLootboxUIController() {
  *_alive = false;
  Dispose();
}

void ShopLootboxUIController::Initialize() {
  // shared_from_this needs a shared_ptr owner, so this can't run from the constructor. The task is
  // detached, and the coroutine's own pointer keeps the controller alive.
  engine::Task<> start = StartAsync(shared_from_this());
  start.Forget();
}

engine::Task<> ShopLootboxUIController::StartAsync(std::shared_ptr<ShopLootboxUIController> self) {
  // Readiness is optional; without it the view loads at once. Only this startup path waits for it:
  // a show calls EnsureViewLoadedAsync directly.
  if (const auto readiness = self->_gameReadiness; readiness && !readiness->IsGameReady()) {
    engine::Task<> ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); });
    co_await ready;
  }
  engine::Task<> load = EnsureViewLoadedAsync(self);
  co_await load;
}

engine::Task<> ShopLootboxUIController::EnsureViewLoadedAsync(std::shared_ptr<ShopLootboxUIController> self) {
  if (self->_shopBoxView) co_return;
  // Callers that arrive during a load await the same task, so they don't fetch the view a second
  // time.
  if (!self->_viewLoadTask) self->_viewLoadTask = LoadView(self);
  // A local copy of the task, because another waiter may reset the member while this one is
  // suspended.
  engine::Task<> shared = *self->_viewLoadTask;
  try {
    co_await shared;
  } catch (const std::exception& e) {
    // Tried again by the next request, as a load that gave no view is.
    engine::Log::Error(std::string("[ShopLootboxUIController] The lootbox view failed to load: ") + e.what());
  }
  // A null or failed load leaves no view. Dropping the task lets the next call start afresh, where
  // keeping it would give the same finished result again.
  if (!self->_shopBoxView) self->_viewLoadTask.reset();
}

engine::Task<> ShopLootboxUIController::LoadView(std::shared_ptr<ShopLootboxUIController> self) {
  engine::Task<ShopLootboxView*> load = self->_viewProvider.Value()->GetAsync<ShopLootboxView>();
  ShopLootboxView* view = co_await load;
  // A view already set has its buttons wired; wiring them again would make one click run its
  // handler twice.
  if (!view || self->_shopBoxView) co_return;
  self->_shopBoxView = view;
  self->Wire();
}

void ShopLootboxUIController::Wire() {
  ShopLootboxView* view = _shopBoxView.get();
  // This controller owns the subscriptions, so a strong pointer in their handlers would form a
  // cycle and keep it from being destroyed.
  const std::weak_ptr<ShopLootboxUIController> weak = weak_from_this();
  const auto hide = [weak] {
    if (const auto self = weak.lock()) self->Hide();
  };
  // The info panel and each button may be absent; those present are wired.
  if (ILootboxInfoPanel* info = view->LootboxInfoView()) {
    if (ObservedButton* close = info->PanelCloseButton())
      _viewSubscriptions.Add(close->OnClickAsObservable().Subscribe(hide));
    if (ObservedButton* buy = info->PanelBuyButton())
      _viewSubscriptions.Add(buy->OnClickAsObservable().Subscribe([weak] {
        if (const auto self = weak.lock()) self->Buy();
      }));
  }
  if (ObservedButton* close = view->CloseButtonBG()) _viewSubscriptions.Add(close->OnClickAsObservable().Subscribe(hide));
}

bool ShopLootboxUIController::HasView() const {
  if (_shopBoxView) return true;
  engine::Log::Warning("[ShopLootboxUIController] Lootbox view is unavailable, can't show the window.");
  return false;
}

void ShopLootboxUIController::ShowBoxWindow(std::shared_ptr<const RewardContainer> data,
                                            const std::string& shopPositionId, const std::string& amount,
                                            EItemType priceType) {
  engine::Task<> show = ShowContainerAsync(shared_from_this(), std::move(data), shopPositionId, amount, priceType);
  show.Forget();
}

void ShopLootboxUIController::ShowBoxWindow(const std::string& shopPositionId) {
  engine::Task<> show = ShowRowAsync(shared_from_this(), shopPositionId);
  show.Forget();
}

engine::Task<> ShopLootboxUIController::ShowContainerAsync(std::shared_ptr<ShopLootboxUIController> self,
                                                           std::shared_ptr<const RewardContainer> data,
                                                           std::string shopPositionId, std::string amount,
                                                           EItemType priceType) {
  // On a fresh controller, show A takes 1 and a later show B takes 2, so A stops at its next check
  // after resuming. The arguments are taken by value because the caller's references may be gone
  // by then.
  const std::int32_t generation = ++self->_showGeneration;
  engine::Task<> load = EnsureViewLoadedAsync(self);
  co_await load;
  if (generation != self->_showGeneration) co_return;
  if (!self->HasView()) co_return;
  self->_shopPositionId = std::move(shopPositionId);
  engine::Task<IItemVisualProvider::VisualRef> box = self->_visualProvider.Value()->CreateVisual(std::move(data));
  const IItemVisualProvider::VisualRef visual = co_await box;
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> pricing =
      self->_visualProvider.Value()->CreateCurrencyVisual(priceType, amount);
  const std::shared_ptr<const ItemCommonVisualData> price = co_await pricing;
  // Generation and view are both checked again: during the waits another show or Hide may have
  // run, or the scene object may have been destroyed.
  if (generation != self->_showGeneration || !self->_shopBoxView) co_return;
  self->_shopBoxView->Show(visual, price, true);
}

engine::Task<> ShopLootboxUIController::ShowRowAsync(std::shared_ptr<ShopLootboxUIController> self,
                                                     std::string shopPositionId) {
  const std::int32_t generation = ++self->_showGeneration;
  engine::Task<> load = EnsureViewLoadedAsync(self);
  co_await load;
  if (generation != self->_showGeneration) co_return;
  if (!self->HasView()) co_return;
  self->_shopPositionId = shopPositionId;
  const auto& rows = self->_shopDataProvider.Value();
  ShopItemData row;
  if (!rows->TryGetItemData(shopPositionId, row, false)) {
    engine::Log::Warning("[ShopLootboxUIController] No enabled shop row " + shopPositionId + ", no window to show.");
    co_return;
  }
  EItemType priceType = EItemType::None;
  // Set back to None on failure, so that nothing the failed lookup may have written is used.
  if (!rows->TryGetItemPriceType(shopPositionId, priceType)) priceType = EItemType::None;
  const RewardContainerPtr container = self->_lootboxDataProvider.Value()->WithId(row.Reward);
  engine::Task<IItemVisualProvider::VisualRef> box = self->_visualProvider.Value()->CreateVisual(container);
  const IItemVisualProvider::VisualRef visual = co_await box;
  // A superseded show stops here and doesn't go on to look up a price.
  if (generation != self->_showGeneration) co_return;
  // The price the row costs now, after its price steps and discount; a store price as the store shows it.
  std::string amount;
  // Store prices need the payment channel; if it is absent, even an IAP or Subscription row takes
  // its amount from GetCurrentPrice.
  if ((priceType == EItemType::IAP || priceType == EItemType::Subscription) && self->_paymentChannel)
    amount = self->_paymentChannel->GetLocalizedPrice(row.PriceValue, priceType == EItemType::Subscription
                                                                          ? sdk::store::ProductKind::Subscription
                                                                          : sdk::store::ProductKind::Consumable);
  else
    amount = self->_shopPurchaseController.Value()->GetCurrentPrice(shopPositionId);
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> pricing =
      self->_visualProvider.Value()->CreateCurrencyVisual(priceType, amount);
  const std::shared_ptr<const ItemCommonVisualData> price = co_await pricing;
  if (generation != self->_showGeneration || !self->_shopBoxView) co_return;
  self->_shopBoxView->Show(visual, price, true);
}

void ShopLootboxUIController::Buy() {
  if (!_canPurchase) return;
  // Cleared before Purchase, so a callback that runs inside the call can still set it back to
  // true. Clearing it afterwards would leave buying locked.
  _canPurchase = false;
  const std::weak_ptr<ShopLootboxUIController> weak = weak_from_this();
  _shopPurchaseController.Value()->Purchase(
      _shopPositionId,
      [weak](bool) {
        // The result is ignored, so buying is unlocked after a failed purchase as well as a
        // successful one.
        if (const auto self = weak.lock()) self->_canPurchase = true;
      },
      EMechanicName::Shop, EMechanicDetail::Shop);
  Hide();
}

void ShopLootboxUIController::Hide() {
  // A show still running is superseded by the hide.
  ++_showGeneration;
  if (_shopBoxView) _shopBoxView->Hide();
}

// Both arguments are ignored: the view offers one target whatever place or id is asked for.
std::optional<TutorialFocusTarget> ShopLootboxUIController::GetPlaceHolderView(EPlaceHolder, const std::string&) {
  if (!_shopBoxView) return std::nullopt;
  return _shopBoxView->PlaceHolderView();
}

void ShopLootboxUIController::Dispose() { _viewSubscriptions.Clear(); }
