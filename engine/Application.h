#pragma once

#include "engine/Event.h"

namespace engine {

// The running application: lifecycle state and events, and the platform's application services.
class Application {
 public:
  // --- Lifecycle (kept by the Player; see engine/Player.cpp) ---

  // Raised at the platform-events stage of a frame, before the components hear of it.
  static Event<bool> FocusChanged;
  static Event<bool> Paused;
  // Raised once when the quit sequence begins.
  static Event<> Quitting;

  static bool IsFocused();
  static bool IsPaused();
  static bool IsQuitting();
  // Records a quit request; the current frame finishes, then the quit sequence runs.
  static void Quit();

  // --- Application services ---
};

}  // namespace engine
