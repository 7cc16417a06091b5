#pragma once

#include "engine/task/TaskFwd.h"

// The boot's loading screen with its progress: shown once the language is known, hidden when the board
// is ready.
class ILoadscreenController {
 public:
  virtual ~ILoadscreenController() = default;
  // Shows the screen and starts its progress; nothing while the progress already runs.
  virtual void ShowLoadingProgress() = 0;
  // Ramps the bar to 100 %, holds it, then hides the screen; at once when a hide already runs.
  virtual engine::Task<> Hide() = 0;
};
