#pragma once

#include "engine/task/TaskFwd.h"

// The shared loading spinner and input lock: every Show and LockInput counts once, and the overlay goes
// away when the last user released it; releases at zero are ignored.
class ILoadingSpinner {
 public:
  virtual ~ILoadingSpinner() = default;
  virtual void Show() = 0;
  // Completes at once.
  virtual engine::Task<> Hide() = 0;
  virtual void LockInput() = 0;
  virtual void UnlockInput() = 0;
};
