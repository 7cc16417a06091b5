#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "platform/services/IReviewController.h"

namespace sdk::store {
class IReviewFlow;
}

// The store's review flow: announces the request, asks the store for a review permission and shows the
// form with it. Store errors and a missing permission are logged and end the request without a retry.
class GooglePlayReviewController final : public IReviewController {
 public:
  using Inject = engine::di::Deps<sdk::store::IReviewFlow>;
  using Interfaces = engine::di::Implements<IReviewController>;
  explicit GooglePlayReviewController(std::shared_ptr<sdk::store::IReviewFlow> reviewFlow);

  engine::Task<> RequestReview() override;

 private:
  std::shared_ptr<sdk::store::IReviewFlow> _reviewFlow;
};

// For builds without a store review: announces the request and completes at once.
class DummyReviewController final : public IReviewController {
 public:
  using Interfaces = engine::di::Implements<IReviewController>;
  engine::Task<> RequestReview() override;
};

// The web build's: announces the request and completes at once; disposing it drops the listeners.
class WebGLReviewController final : public IReviewController, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<IReviewController, engine::IDisposable>;
  engine::Task<> RequestReview() override;
  void Dispose() override;
};
