/*
 * Answers review requests in three ways, each raising OnReviewRequested before anything else. The
 * Google Play controller obtains a review info and launches the form with it, while the dummy and
 * web ones return a finished task.
 */
#include "platform/services/ReviewControllers.h"

#include <string>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/store/ReviewFlow.h"

GooglePlayReviewController::GooglePlayReviewController(std::shared_ptr<sdk::store::IReviewFlow> reviewFlow)
    : _reviewFlow(std::move(reviewFlow)) {}

engine::Task<> GooglePlayReviewController::RequestReview() {
  OnReviewRequested.Raise();
  const sdk::store::ReviewFlowRequest request = co_await _reviewFlow->RequestReviewFlowAsync();
  // Reported errors are logged and the task ends normally, so the caller cannot tell them from a
  // shown form.
  if (request.error) {
    engine::Log::Error(std::string("RequestReviewFlow error. Code: ") + sdk::store::ReviewErrorCodeName(*request.error));
    co_return;
  }
  if (!request.info) {
    engine::Log::Error("Platform_Android: Received null ReviewInfo from request!");
    co_return;
  }
  // Reads a member after a wait, so the controller must stay alive until the flow ends.
  const auto launchError = co_await _reviewFlow->LaunchReviewFlowAsync(*request.info);
  if (launchError) {
    engine::Log::Error(std::string("LaunchReviewFlow error. Code: ") + sdk::store::ReviewErrorCodeName(*launchError));
  }
}

engine::Task<> DummyReviewController::RequestReview() {
  OnReviewRequested.Raise();
  return engine::CompletedTask();
}

engine::Task<> WebGLReviewController::RequestReview() {
  OnReviewRequested.Raise();
  return engine::CompletedTask();
}

void WebGLReviewController::Dispose() { OnReviewRequested.Clear(); }
