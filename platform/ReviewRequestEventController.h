/*
 * Declares a controller that listens to the review controller and reports through the analytics
 * dispatcher. The dispatcher and the load state go on to the base class, while the review
 * controller is kept here.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "platform/services/IReviewController.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// "Review_Request", without any parameter, each time the store review form is asked for.
class ReviewRequestEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Review_Request";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IReviewController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // The parameters follow the order of the Inject list; keep the two in step.
  ReviewRequestEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                               std::shared_ptr<IReviewController> reviewController,
                               std::shared_ptr<IGameLoadState> gameLoadState);
  ~ReviewRequestEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnReviewRequested();

  // May be null; both subscription methods check it first.
  std::shared_ptr<IReviewController> _reviewController;
};
