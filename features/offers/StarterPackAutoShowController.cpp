/*
 * Lets the starter pack popup take part in automatic showing. It passes the offer's availability
 * on as its own event, and ShowAutoAsync opens the popup and waits until it has been hidden, has
 * gone or has failed to open in time. Dispose ends the forwarding and may be called more than
 * once.
 */
#include "features/offers/StarterPackAutoShowController.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "ui/IViewProvider.h"
#include "ui/popupqueue/AutoShowPopupWait.h"

StarterPackAutoShowController::StarterPackAutoShowController(std::shared_ptr<IStarterPackController> starterPack,
                                                             std::shared_ptr<IViewProvider> viewProvider)
    : _starterPack(std::move(starterPack)), _viewProvider(std::move(viewProvider)) {
  _availableToken = _starterPack->OnBecameAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

StarterPackAutoShowController::~StarterPackAutoShowController() { Dispose(); }

engine::Task<bool> StarterPackAutoShowController::ShowAutoAsync() {
  engine::Task<OfferPackPopUpView*> load = _viewProvider->GetAsync<OfferPackPopUpView>();
  OfferPackPopUpView* loaded = co_await load;
  // The load takes time, so the offer may have ended or this controller been disposed meanwhile;
  // both are checked again before anything opens.
  if (!loaded || _disposed || _starterPack->ShouldHideOffer()) co_return false;
  // The reference turns false once the view is destroyed, which the gone and shown checks below
  // rely on.
  engine::Ref<OfferPackPopUpView> view(loaded);
  // Set by the popup's end of hiding, whatever closed it (the close button, a purchase, the offer's end).
  auto hidden = std::make_shared<bool>(false);
  const engine::SubscriptionToken token = view->OnHidden.Subscribe([hidden] { *hidden = true; });
  // The hidden handler is subscribed before this call, so even a popup that closes quickly is
  // noticed. The mechanic detail marks the show as automatic in the analytics event.
  _starterPack->ShowWithMechanicDetail(false, AutoMechanicDetail);
  AutoShowPopupWait wait;
  wait.gone = [view] { return !view; };
  wait.shown = [view] { return view && view->IsShown(); };
  wait.hidden = [hidden] { return *hidden; };
  wait.openTimeoutSeconds = OpenTimeoutSeconds;
  engine::Task<bool> waiting = WaitForAutoShowPopup(std::move(wait));
  const bool shown = co_await waiting;
  // The popup may have been destroyed during the wait, and then there is no event left to
  // unsubscribe from.
  if (view) view->OnHidden.Unsubscribe(token);
  if (!shown)
    engine::Log::Warning("[StarterPackAutoShowController] The starter pack popup did not open; the show is skipped.");
  co_return shown;
}

void StarterPackAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // A token of 0 means no subscription.
  if (_availableToken) _starterPack->OnBecameAvailable().Unsubscribe(_availableToken);
  _availableToken = 0;
  _onBecameAvailable.Clear();
}
