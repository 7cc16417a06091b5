/*
 * Links the offers controller to the popup queue from construction until Dispose: a started offer
 * is passed on by its id, and a queue turn asks the window controller to open the offer last set
 * by SetType.
 */
#include "features/offers/OffersAutoShowController.h"

#include <utility>

#include "engine/task/Task.h"
#include "features/offers/ActiveOfferModel.h"
#include "features/offers/IOffersController.h"
#include "features/offers/ui/IOffersWindowController.h"

OffersAutoShowController::OffersAutoShowController(std::shared_ptr<IOffersController> offersController,
                                                   std::shared_ptr<IOffersWindowController> windowController)
    : _offersController(std::move(offersController)), _windowController(std::move(windowController)) {
  _offersController->OnOfferStarted().Subscribe(this, &OffersAutoShowController::OnOfferStarted);
}

OffersAutoShowController::~OffersAutoShowController() { Dispose(); }

void OffersAutoShowController::OnOfferStarted(const ActiveOfferModel& offer) {
  if (!offer.OfferID.empty()) _onBecameAvailable.Raise(offer.OfferID);
}

engine::Task<bool> OffersAutoShowController::ShowAutoAsync() {
  // The id is copied into the coroutine's frame, so a SetType call during the wait cannot change
  // which offer this turn shows.
  const std::string offerId = _type;
  std::shared_ptr<ActiveOfferModel> running;
  if (offerId.empty() || !_offersController->TryGetActiveOffer(offerId, running)) co_return false;
  engine::Task<bool> show = _windowController->TryShowOfferAsync(offerId, true, AutoMechanicDetail);
  const bool shown = co_await show;
  co_return shown;
}

// The destructor calls this too, and the flag makes the second call do nothing.
void OffersAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _offersController->OnOfferStarted().UnsubscribeAll(this);
  _onBecameAvailable.Clear();
}
