/*
 * Declares the link between the ads controller's revenue events and analytics. The base class
 * receives the dispatcher and load state, while this class keeps the controller and supplies the
 * subscribe and unsubscribe steps.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/offers/IAdsController.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The revenue of every paid rewarded and interstitial ad impression, handed to the providers as it came.
class AdImpressionEventController final : public AbstractDetailedEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IAdsController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  AdImpressionEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                              std::shared_ptr<IAdsController> adsController,
                              std::shared_ptr<IGameLoadState> gameLoadState);
  ~AdImpressionEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnAdRevenuePaid(const Analytics::Shared::AdDetailsData& details);

  // Shared ownership keeps the controller alive until the destructor has unsubscribed from it. May
  // be null, in which case nothing is subscribed.
  std::shared_ptr<IAdsController> _adsController;
};
