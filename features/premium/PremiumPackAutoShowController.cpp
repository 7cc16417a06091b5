/*
 * Connects the premium pack to the popup queue. The pack's availability event is passed on to the
 * queue, which answers by calling ShowAutoAsync; that loads the popup, asks the pack to open it
 * and waits for it to hide. Show reports no result, so success is judged by watching the view
 * itself.
 */
#include "features/premium/PremiumPackAutoShowController.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/shop/IPremiumPackController.h"
#include "ui/IViewProvider.h"
#include "ui/popupqueue/AutoShowPopupWait.h"

PremiumPackAutoShowController::PremiumPackAutoShowController(std::shared_ptr<IPremiumPackController> premiumPack,
                                                             std::shared_ptr<IViewProvider> viewProvider)
    : _premiumPack(std::move(premiumPack)), _viewProvider(std::move(viewProvider)) {
  // The handler captures this, so Dispose has to unsubscribe it before the object goes away.
  _availableToken = _premiumPack->OnBecameAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

PremiumPackAutoShowController::~PremiumPackAutoShowController() { Dispose(); }

engine::Task<bool> PremiumPackAutoShowController::ShowAutoAsync() {
  const std::shared_ptr<IPremiumPackController> pack = _premiumPack;
  engine::Task<PremiumPackPopUpView*> load = _viewProvider->GetAsync<PremiumPackPopUpView>();
  PremiumPackPopUpView* loaded = co_await load;
  if (!loaded || _disposed) co_return false;
  if (!pack->IsReady()) {
    engine::Task<> init = pack->WaitAndInitialize();
    co_await init;
  }
  // Checked again after the waits, during which the offer may have been bought or its conditions
  // may have changed.
  if (_disposed || pack->ShouldHideOffer()) co_return false;
  engine::Ref<PremiumPackPopUpView> view(loaded);
  // Set by the popup's end of hiding, whatever hid it.
  auto hidden = std::make_shared<bool>(false);
  // Subscribed before Show, so that even a popup hidden quickly is noticed.
  const engine::SubscriptionToken token = view->OnHidden.Subscribe([hidden] { *hidden = true; });
  pack->Show(false);
  AutoShowPopupWait wait;
  wait.gone = [view] { return !view; };
  wait.shown = [view] { return view && view->IsShown(); };
  wait.hidden = [hidden] { return *hidden; };
  wait.openTimeoutSeconds = OpenTimeoutSeconds;
  engine::Task<bool> waiting = WaitForAutoShowPopup(std::move(wait));
  const bool shown = co_await waiting;
  // The view may have been destroyed during the wait, and then there is nothing left to
  // unsubscribe from.
  if (view) view->OnHidden.Unsubscribe(token);
  if (!shown) engine::Log::Warning("[PremiumPackAutoShowController] The premium pack popup did not open; the show is skipped.");
  co_return shown;
}

// May run twice, by an explicit call and again from the destructor; the flag makes the second call
// do nothing.
void PremiumPackAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_availableToken) _premiumPack->OnBecameAvailable().Unsubscribe(_availableToken);
  _availableToken = 0;
  _onBecameAvailable.Clear();
}
