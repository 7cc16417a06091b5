#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/task/TaskFwd.h"
#include "sdk/core/SdkLog.h"

namespace sdk::store {

enum class ReviewErrorCode { ReviewUnavailable, StoreNotFound, NetworkError, InternalError };
const char* ReviewErrorCodeName(ReviewErrorCode code);

// Opaque permission to show the review form once.
struct ReviewInfo {
  std::string token;
};

struct ReviewFlowRequest {
  std::optional<ReviewErrorCode> error;
  std::optional<ReviewInfo> info;
};

// The store's in-app review. It never tells whether the player rated.
class IReviewFlow {
 public:
  virtual ~IReviewFlow() = default;
  virtual engine::Task<ReviewFlowRequest> RequestReviewFlowAsync() = 0;
  virtual engine::Task<std::optional<ReviewErrorCode>> LaunchReviewFlowAsync(const ReviewInfo& info) = 0;
};

struct LocalReviewKnobs {
  double latencySeconds = 0.2;
  std::optional<ReviewErrorCode> requestError;
  std::optional<ReviewErrorCode> launchError;
  // The request succeeds but brings no info.
  bool missingInfo = false;
};

// Logs "[sdk.Review] review flow shown" instead of a form.
class LocalReviewFlow final : public IReviewFlow {
 public:
  explicit LocalReviewFlow(LocalReviewKnobs knobs = {}) : knobs_(std::move(knobs)) {}
  engine::Task<ReviewFlowRequest> RequestReviewFlowAsync() override;
  engine::Task<std::optional<ReviewErrorCode>> LaunchReviewFlowAsync(const ReviewInfo& info) override;
  LocalReviewKnobs& Knobs() { return knobs_; }
  int Shown() const { return shown_; }

 private:
  LocalReviewKnobs knobs_;
  SdkLog log_{"Review"};
  int shown_ = 0;
  int issued_ = 0;
};

class FakeReviewFlow final : public IReviewFlow {
 public:
  engine::Task<ReviewFlowRequest> RequestReviewFlowAsync() override;
  engine::Task<std::optional<ReviewErrorCode>> LaunchReviewFlowAsync(const ReviewInfo& info) override;

  // Answers in order; when empty: info for requests, success for launches.
  std::deque<ReviewFlowRequest> requestAnswers;
  std::deque<std::optional<ReviewErrorCode>> launchAnswers;
  int requests = 0;
  int launches = 0;
};

}  // namespace sdk::store
