#pragma once

#include <string>

// The queue that shows feature popups by themselves. It calls most of these from its own subscriptions;
// features call OnFeatureAutoShowRequested and OnWindowOpenedManually directly.
class IPopupQueueController {
 public:
  virtual ~IPopupQueueController() = default;
  // Queues the OnLogin rows.
  virtual void OnLogin() = 0;
  // A feature reports that a type has become available.
  virtual void OnFeatureStart(const std::string& featureId, const std::string& type) = 0;
  // A feature asks for its popup now.
  virtual void OnFeatureAutoShowRequested(const std::string& featureId, const std::string& type) = 0;
  // Queues the OnCondition rows.
  virtual void OnReturnToVovurido() = 0;
  // Starts the start-of-play cycle.
  virtual void OnSessionStartAutoShowEvent() = 0;
  // Starts a cycle during play.
  virtual void OnInGameAutoShowEvent() = 0;
  // The player opened that popup by hand: pending entries of exactly that key are withdrawn.
  virtual void OnWindowOpenedManually(const std::string& featureId, const std::string& type) = 0;
};
