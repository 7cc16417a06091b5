#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The offline bonus: roubles for the time the game was closed, offered by a HUD widget and a window.
class IOfflineBonusController {
 public:
  virtual ~IOfflineBonusController() = default;
  // Raised once each time the bonus goes from unavailable to available.
  virtual engine::Event<>& OnBecameAvailable() = 0;
  // Opens, fills and shows the window; ends when it is shown. Nothing without an available reward.
  virtual engine::Task<> ShowWindow() = 0;
  // The pool holds at least a second and the unlock condition holds.
  virtual bool HasAvailableReward() = 0;
  // Removes the offline-bonus local notifications.
  virtual void ClearNotifications() = 0;
};
