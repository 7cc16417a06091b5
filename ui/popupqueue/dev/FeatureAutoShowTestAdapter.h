#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "ui/popupqueue/IAutoShowController.h"
#include "ui/popupqueue/dev/FeatureAutoShowTestController.h"

// The test feature as the queue sees it: "FeatureAutoShowTest" with the empty type. It asks for a show
// whenever its controller does, and its show is a log line.
class FeatureAutoShowTestAdapter final : public IFeatureAutoShowTrigger {
 public:
  static constexpr const char* Id = "FeatureAutoShowTest";

  using Inject = engine::di::Deps<FeatureAutoShowTestController>;
  using Interfaces =
      engine::di::Implements<IFeatureAutoShowTrigger, IAutoShowController, engine::IDisposable>;

  explicit FeatureAutoShowTestAdapter(std::shared_ptr<FeatureAutoShowTestController> controller);

  std::string FeatureId() const override { return Id; }
  std::string Type() const override { return {}; }
  // Never raised.
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Event<const std::string&>& OnFeatureAutoShowRequested() override {
    return _onFeatureAutoShowRequested;
  }
  // Logs and answers shown at once.
  engine::Task<bool> ShowAutoAsync() override;
  // Leaves the controller and drops the handlers of both events.
  void Dispose() override;

 private:
  std::shared_ptr<FeatureAutoShowTestController> _controller;
  engine::SubscriptionToken _requestedToken = 0;
  engine::Event<const std::string&> _onBecameAvailable;
  engine::Event<const std::string&> _onFeatureAutoShowRequested;
};
