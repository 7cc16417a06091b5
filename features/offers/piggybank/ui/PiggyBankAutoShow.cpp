/*
 * Lets the popup queue open the piggy bank screen and wait for it to close. The queue picks a type
 * with SetType and then calls ShowAutoAsync, which loads the content and the view, has the UI
 * controller show the screen, and ends when the view reports AfterClose. Availability news is
 * passed on through the became-available event. Each wait may outlast this object, so the
 * coroutine carries a weak reference that Dispose lets expire.
 */
#include "features/offers/piggybank/ui/PiggyBankAutoShow.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "content/IDemandLoader.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/ui/IPiggyBankUiController.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "ui/IViewProvider.h"

PiggyBankAutoShow::PiggyBankAutoShow(std::shared_ptr<IPiggyBankUiController> ui,
                                     std::shared_ptr<IViewProvider> viewProvider,
                                     std::shared_ptr<IDemandLoader> demandLoader,
                                     std::shared_ptr<IPiggyBankAvailabilityProvider> availability)
    : _ui(std::move(ui)), _viewProvider(std::move(viewProvider)), _demandLoader(std::move(demandLoader)) {
  // The provider may be null, in which case only RequestOnStartAutoShow raises the
  // became-available event. The callback captures this, so Dispose has to end the subscription.
  if (availability)
    _availabilitySubscription =
        availability->OnFeatureBecomeAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

PiggyBankAutoShow::~PiggyBankAutoShow() { Dispose(); }

// Matches the whole string exactly, case included. "piggy_bank_milestone_2_reached" gives
// Milestone2Reached, while an unknown string gives None, with which the screen opens without a
// celebration.
EAutoShowType PiggyBankAutoShow::FromConfigType(std::string_view type) {
  if (type == ConfigTypeMilestone1Reached) return EAutoShowType::Milestone1Reached;
  if (type == ConfigTypeMilestone2Reached) return EAutoShowType::Milestone2Reached;
  if (type == ConfigTypeSaleIsAvailable) return EAutoShowType::SaleIsAvailable;
  return EAutoShowType::None;
}

std::string PiggyBankAutoShow::ToConfigType(EAutoShowType type) {
  switch (type) {
    case EAutoShowType::Milestone1Reached:
      return ConfigTypeMilestone1Reached;
    case EAutoShowType::Milestone2Reached:
      return ConfigTypeMilestone2Reached;
    case EAutoShowType::SaleIsAvailable:
      return ConfigTypeSaleIsAvailable;
    default:
      return {};
  }
}

engine::Task<bool> PiggyBankAutoShow::ShowAutoAsync() { return ShowAutoCoreAsync(_alive, this); }

engine::Task<bool> PiggyBankAutoShow::ShowAutoCoreAsync(std::weak_ptr<bool> alive, PiggyBankAutoShow* self) {
  engine::Task<> ready = self->_demandLoader->EnsureReadyAsync(
      std::vector<std::string>(std::begin(PiggyBankDemandLabels), std::end(PiggyBankDemandLabels)));
  co_await ready;
  // Checked before self is used again, because the object may have been destroyed during the wait.
  if (alive.expired()) co_return false;
  engine::Task<PiggyBankView*> loading = self->_viewProvider->GetAsync<PiggyBankView>();
  PiggyBankView* view = co_await loading;
  if (alive.expired() || !view) co_return false;
  // Shared with the event handler, which may run after this coroutine has already left.
  auto closed = std::make_shared<engine::TaskCompletionSource<bool>>();
  engine::Ref<PiggyBankView> screen(view);
  // The handler needs its own token to unsubscribe, but Subscribe returns it only afterwards, so
  // both sides share this cell. Subscribing before the show also catches a close that comes before
  // the show call has answered.
  auto token = std::make_shared<engine::SubscriptionToken>(0);
  *token = view->OnEvent.Subscribe([closed, screen, token](const ScreenEvent& event) {
    if (event.type != ScreenEventType::AfterClose) return;
    if (screen) screen->OnEvent.Unsubscribe(*token);
    closed->TrySetResult(true);
  });
  // The type is read only now, after both loads, so the latest SetType call decides the
  // celebration.
  engine::Task<bool> showing =
      self->_ui->TryShowFromPopupQueue(AutoMechanicDetail, alive.expired() ? EAutoShowType::None : self->_currentType);
  const bool shown = co_await showing;
  if (!shown) {
    // Without a showing no AfterClose is due, so the handler is taken off here instead of by
    // itself.
    if (screen) screen->OnEvent.Unsubscribe(*token);
    co_return false;
  }
  // From here on self is not touched, so the entry may be disposed while the screen is still open.
  engine::Task<bool> waiting = closed->Task();
  co_await waiting;
  co_return true;
}

void PiggyBankAutoShow::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Drops the only strong reference, which makes the weak copies in running coroutines expire.
  _alive.reset();
  piggy_bank::EndSubscription(_availabilitySubscription);
  _onFeatureAutoShowRequested.Clear();
  _onBecameAvailable.Clear();
}
