#include "features/offers/StarterPackAutoShowController.h"

#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "ui/IViewProvider.h"

StarterPackAutoShowController::StarterPackAutoShowController(std::shared_ptr<IStarterPackController> starterPack,
                                                             std::shared_ptr<IViewProvider> viewProvider)
    : _starterPack(std::move(starterPack)), _viewProvider(std::move(viewProvider)) {
  _availableToken = _starterPack->OnBecameAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

StarterPackAutoShowController::~StarterPackAutoShowController() { Dispose(); }

engine::Task<bool> StarterPackAutoShowController::ShowAutoAsync() {
  engine::Task<OfferPackPopUpView*> load = _viewProvider->GetAsync<OfferPackPopUpView>();
  OfferPackPopUpView* loaded = co_await load;
  if (!loaded || _disposed || _starterPack->ShouldHideOffer()) co_return false;
  engine::Ref<OfferPackPopUpView> view(loaded);
  // Set by the popup's end of hiding, whatever closed it (the close button, a purchase, the offer's end).
  auto hidden = std::make_shared<bool>(false);
  const engine::SubscriptionToken token = view->OnHidden.Subscribe([hidden] { *hidden = true; });
  _starterPack->ShowWithMechanicDetail(false, AutoMechanicDetail);
  const double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + OpenTimeoutSeconds;
  std::function<bool()> shownOrGaveUp = [view, hidden, giveUpAt] {
    return !view || view->IsShown() || *hidden || engine::Time::realtimeSinceStartupAsDouble() > giveUpAt;
  };
  engine::Wait opening = engine::WaitUntil(shownOrGaveUp);
  co_await opening;
  if (!view || (!view->IsShown() && !*hidden)) {
    if (view) view->OnHidden.Unsubscribe(token);
    engine::Log::Warning("[StarterPackAutoShowController] The starter pack popup did not open; the show is skipped.");
    co_return false;
  }
  // A popup destroyed with its scene ends the wait as well.
  std::function<bool()> closed = [view, hidden] { return !view || *hidden; };
  engine::Wait waitClosed = engine::WaitUntil(closed);
  co_await waitClosed;
  if (view) view->OnHidden.Unsubscribe(token);
  co_return true;
}

void StarterPackAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_availableToken) _starterPack->OnBecameAvailable().Unsubscribe(_availableToken);
  _availableToken = 0;
  _onBecameAvailable.Clear();
}
