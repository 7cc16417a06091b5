/*
 * Turns each offer-shown signal of the offers window into one analytics event that carries the
 * signal's three strings.
 */
#include "features/offers/OfferShowedEventController.h"

#include <utility>

#include "platform/AnalyticsParameters.h"

OfferShowedEventController::OfferShowedEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                       std::shared_ptr<IOffersWindowController> offersWindow,
                                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _offersWindow(std::move(offersWindow)) {}

// Unsubscribing has to happen in this destructor: the window controller is shared and may outlive
// this object, and once the base destructor runs, a virtual call no longer reaches this class's
// override.
OfferShowedEventController::~OfferShowedEventController() { UnsubscribeFromEvents(); }

void OfferShowedEventController::SubscribeToEvents() {
  // The window controller may be null, and then nothing is subscribed; UnsubscribeFromEvents makes
  // the same check, so it can run on such an object too.
  if (_offersWindow) _offersWindow->OnOfferShowed().Subscribe(this, &OfferShowedEventController::OnOfferShowed);
}

void OfferShowedEventController::UnsubscribeFromEvents() {
  if (_offersWindow) _offersWindow->OnOfferShowed().UnsubscribeAll(this);
}

void OfferShowedEventController::OnOfferShowed(const std::string& orderName, const std::string& objectName,
                                               const std::string& mechanicDetail) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("OrderName", orderName)
      .AddCustomParameter("ObjectName", objectName)
      .AddCustomParameter("MechanicDetail", mechanicDetail);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}
