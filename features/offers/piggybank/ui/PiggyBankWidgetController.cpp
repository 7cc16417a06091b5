/*
 * Brings one widget view into a HUD slot and keeps it there for later calls. ShowAsync answers
 * from the placed view when there is one; otherwise its callers wait on one stored LoadAsync task,
 * which retries the provider, places the widget and forwards its open requests. A purchase
 * switches the slot off, and Dispose ends the subscriptions and takes the view out of the slot.
 */
#include "features/offers/piggybank/ui/PiggyBankWidgetController.h"

#include <functional>
#include <string>
#include <utility>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "core/RetryBackoff.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

PiggyBankWidgetController::PiggyBankWidgetController(std::shared_ptr<IWidgetSlotsController> slots,
                                                     std::shared_ptr<IViewProvider> viewProvider,
                                                     std::shared_ptr<IPiggyBankPurchaseController> purchase)
    : _slots(std::move(slots)), _viewProvider(std::move(viewProvider)), _purchase(std::move(purchase)) {}

PiggyBankWidgetController::~PiggyBankWidgetController() { Dispose(); }

void PiggyBankWidgetController::Initialize() {
  // A nonzero token means the handler is already attached, so a second call adds no second one;
  // after Dispose none is added either.
  if (_purchaseToken || _disposed) return;
  _purchaseToken = _purchase->OnPurchasedSuccess().Subscribe([this](const std::string&, int) { Hide(); });
}

// Never starts a load: with no view placed it answers null and leaves the slot alone.
PiggyBankHudUiView* PiggyBankWidgetController::ShowPlaced() {
  if (_activeView) _slots->SetActive(SlotId, true);
  return _activeView.get();
}

engine::Task<PiggyBankHudUiView*> PiggyBankWidgetController::ShowAsync() {
  if (_activeView) co_return ShowPlaced();
  if (!_pendingLoad) {
    ++_loadsStarted;
    _pendingLoad.emplace(LoadAsync(_alive, this));
  }
  // The local copy keeps the task usable here even if Dispose or another caller resets
  // _pendingLoad during the wait.
  engine::Task<PiggyBankHudUiView*> load = *_pendingLoad;
  std::weak_ptr<bool> alive = _alive;
  PiggyBankHudUiView* view = co_await load;
  // The controller may be destroyed during the wait; the weak flag lives in this coroutine, so it
  // can be checked before any member is read.
  if (alive.expired()) co_return nullptr;
  // A load that gave nothing is dropped, so that the next call starts a new one.
  if (!view && _pendingLoad && _pendingLoad->IsCompleted()) _pendingLoad.reset();
  co_return view;
}

engine::Task<PiggyBankHudUiView*> PiggyBankWidgetController::LoadAsync(std::weak_ptr<bool> alive,
                                                                      PiggyBankWidgetController* self) {
  std::function<engine::Task<SlotWidgetView*>()> attempt = [self] {
    return self->_viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::PiggyBank));
  };
  std::function<bool()> aborted = [alive, self] { return alive.expired() || self->_disposed || self->_activeView; };
  engine::Task<SlotWidgetView*> loading =
      RetryBackoff::UntilNotNull<SlotWidgetView*>(std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, aborted);
  SlotWidgetView* widget = co_await loading;
  if (alive.expired()) co_return nullptr;
  if (!widget) co_return self->_activeView.get();
  PiggyBankHudUiView* part = widget->gameObject().GetComponent<PiggyBankHudUiView>();
  if (!part || self->_disposed) co_return self->_activeView.get();
  if (self->_activeView) co_return self->_activeView.get();
  // The view is stored only once the slot has taken it; after a refusal _activeView stays unset
  // and a later ShowAsync can load again.
  if (!self->_slots->TryPlace(SlotId, &widget->transform())) co_return self->_activeView.get();
  self->_activeView = part;
  piggy_bank::EndSubscription(self->_viewSubscription);
  self->_viewSubscription = part->OnOpenRequested().Subscribe([self] { self->_onOpenRequested.OnNext(); });
  self->_slots->SetActive(SlotId, true);
  co_return part;
}

// The view stays placed, so showing it again needs no new load.
void PiggyBankWidgetController::Hide() { _slots->SetActive(SlotId, false); }

void PiggyBankWidgetController::Dispose() {
  if (_disposed) return;
  // Set before the rest, so that a load still waiting finds it through its abort check and places
  // nothing.
  _disposed = true;
  if (_purchaseToken) _purchase->OnPurchasedSuccess().Unsubscribe(_purchaseToken);
  _purchaseToken = 0;
  piggy_bank::EndSubscription(_viewSubscription);
  _onOpenRequested.Dispose();
  if (_activeView) _slots->Remove(SlotId);
  _activeView = nullptr;
  _pendingLoad.reset();
}
