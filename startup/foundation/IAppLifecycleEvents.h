#pragma once

#include "engine/Event.h"

// The app's frame and state callbacks, for every service that needs ticks, pause, focus or quit. Each
// event is raised synchronously, to its subscribers in subscription order; a subscription added or
// removed during a raise counts from the next raise.
class IAppLifecycleEvents {
 public:
  virtual ~IAppLifecycleEvents() = default;
  // Once per frame, in the per-frame update.
  virtual engine::Event<>& TickEvent() = 0;
  // Once per frame, after every per-frame update.
  virtual engine::Event<>& LateTickEvent() = 0;
  // Once per physics step.
  virtual engine::Event<>& FixedTickEvent() = 0;
  // The app is about to quit.
  virtual engine::Event<>& AppExitEvent() = 0;
  // True when the app goes to the background, false when it comes back.
  virtual engine::Event<bool>& AppPauseEvent() = 0;
  // True when the app gains focus, false when it loses it.
  virtual engine::Event<bool>& AppFocusEvent() = 0;
};
