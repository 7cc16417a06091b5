/*
 * Connects the review controller's request signal to the analytics dispatcher held by the base
 * class. Without a review controller, subscribing and unsubscribing do nothing.
 */
#include "platform/ReviewRequestEventController.h"

#include <utility>

ReviewRequestEventController::ReviewRequestEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                           std::shared_ptr<IReviewController> reviewController,
                                                           std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _reviewController(std::move(reviewController)) {}

// Called here because a base class destructor could no longer reach this class's override, and
// _reviewController is gone by then.
ReviewRequestEventController::~ReviewRequestEventController() { UnsubscribeFromEvents(); }

void ReviewRequestEventController::SubscribeToEvents() {
  if (_reviewController)
    _reviewController->OnReviewRequested.Subscribe(this, &ReviewRequestEventController::OnReviewRequested);
}

void ReviewRequestEventController::UnsubscribeFromEvents() {
  if (_reviewController) _reviewController->OnReviewRequested.UnsubscribeAll(this);
}

void ReviewRequestEventController::OnReviewRequested() { AnalyticsEventDispatcher->LogEvent(EventName); }
