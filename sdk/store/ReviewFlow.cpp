/*
 * Answers review requests and launches without a real store. LocalReviewFlow waits a realtime
 * latency and then answers from its knobs, while FakeReviewFlow hands back queued answers in tasks
 * that are already complete. Both report failures as values in the result, and neither launch
 * looks at the info it is given.
 */
#include "sdk/store/ReviewFlow.h"

#include "engine/task/Tasks.h"

namespace sdk::store {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::ReviewUnavailable:
      return "ReviewUnavailable";
    case ReviewErrorCode::StoreNotFound:
      return "StoreNotFound";
    case ReviewErrorCode::NetworkError:
      return "NetworkError";
    case ReviewErrorCode::InternalError:
      return "InternalError";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "InternalError";
}

engine::Task<ReviewFlowRequest> LocalReviewFlow::RequestReviewFlowAsync() {
  co_await engine::Delay(engine::WaitDuration(knobs_.latencySeconds), engine::TimeKind::Realtime);
  // An error wins when both knobs are set; missingInfo alone gives neither error nor info.
  if (knobs_.requestError) co_return ReviewFlowRequest{knobs_.requestError, std::nullopt};
  if (knobs_.missingInfo) co_return ReviewFlowRequest{};
  // The first token is "local-review-1"; failed or empty answers use up no number.
  co_return ReviewFlowRequest{std::nullopt, ReviewInfo{"local-review-" + std::to_string(++issued_)}};
}

engine::Task<std::optional<ReviewErrorCode>> LocalReviewFlow::LaunchReviewFlowAsync(const ReviewInfo&) {
  co_await engine::Delay(engine::WaitDuration(knobs_.latencySeconds), engine::TimeKind::Realtime);
  if (knobs_.launchError) co_return knobs_.launchError;
  ++shown_;
  log_.Info("review flow shown");
  co_return std::nullopt;
}

engine::Task<ReviewFlowRequest> FakeReviewFlow::RequestReviewFlowAsync() {
  ++requests;
  ReviewFlowRequest answer{std::nullopt, ReviewInfo{"fake"}};
  if (!requestAnswers.empty()) {
    // Copied before pop_front destroys the front element.
    answer = requestAnswers.front();
    requestAnswers.pop_front();
  }
  return engine::Task<ReviewFlowRequest>::FromResult(answer);
}

engine::Task<std::optional<ReviewErrorCode>> FakeReviewFlow::LaunchReviewFlowAsync(const ReviewInfo&) {
  ++launches;
  std::optional<ReviewErrorCode> answer;
  if (!launchAnswers.empty()) {
    answer = launchAnswers.front();
    launchAnswers.pop_front();
  }
  return engine::Task<std::optional<ReviewErrorCode>>::FromResult(answer);
}

}  // namespace sdk::store
