/*
 * Passes the test controller's request on to the queue and answers the resulting show with
 * success, so the whole path runs without a real popup.
 */
#include "ui/popupqueue/dev/FeatureAutoShowTestAdapter.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"

FeatureAutoShowTestAdapter::FeatureAutoShowTestAdapter(
    std::shared_ptr<FeatureAutoShowTestController> controller)
    : _controller(std::move(controller)) {
  _requestedToken = _controller->FeatureAutoShowRequested.Subscribe(
      [this] { _onFeatureAutoShowRequested.Raise(std::string()); });
}

engine::Task<bool> FeatureAutoShowTestAdapter::ShowAutoAsync() {
  engine::Log::Info("[FeatureAutoShowTest] ShowAutoAsync — очередь дошла до показа.");
  co_return true;
}

void FeatureAutoShowTestAdapter::Dispose() {
  // A zero token means there is no subscription, so a second Dispose skips this step.
  if (_controller && _requestedToken) _controller->FeatureAutoShowRequested.Unsubscribe(_requestedToken);
  _requestedToken = 0;
  _onBecameAvailable.Clear();
  _onFeatureAutoShowRequested.Clear();
}
