/*
 * Forwards paid ad revenue from the ads controller to the analytics dispatcher. Two events feed
 * one handler, and both subscriptions are keyed by this object, so they can be removed together.
 */
#include "features/ads/AdImpressionEventController.h"

#include <utility>

AdImpressionEventController::AdImpressionEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                         std::shared_ptr<IAdsController> adsController,
                                                         std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractDetailedEventController(std::move(dispatcher), std::move(gameLoadState)),
      _adsController(std::move(adsController)) {}

// Ends the subscriptions while the members still exist; otherwise a later event would call into a
// destroyed object.
AdImpressionEventController::~AdImpressionEventController() { UnsubscribeFromEvents(); }

void AdImpressionEventController::SubscribeToEvents() {
  // A null controller means no subscriptions, and the matching check when unsubscribing keeps
  // destruction valid in that case.
  if (!_adsController) return;
  _adsController->OnAdRevenuePaid().Subscribe(this, &AdImpressionEventController::OnAdRevenuePaid);
  _adsController->OnAdInterstitialRevenuePaid().Subscribe(this, &AdImpressionEventController::OnAdRevenuePaid);
}

void AdImpressionEventController::UnsubscribeFromEvents() {
  if (!_adsController) return;
  _adsController->OnAdRevenuePaid().UnsubscribeAll(this);
  _adsController->OnAdInterstitialRevenuePaid().UnsubscribeAll(this);
}

void AdImpressionEventController::OnAdRevenuePaid(const Analytics::Shared::AdDetailsData& details) {
  AnalyticsEventDispatcher->LogAdImpression(&details);
}
