#pragma once

#include <string>

#include "engine/task/TaskFwd.h"

// The window at both ends of a race: the welcome starts the race, the completion closes it.
class IRatRaceWelcomeWindowController {
 public:
  virtual ~IRatRaceWelcomeWindowController() = default;
  // True once the player has closed the window; false when it was not shown.
  virtual engine::Task<bool> ShowWelcomeAsync(const std::string& eventId) = 0;
  virtual engine::Task<bool> ShowCompletionAsync(const std::string& eventId) = 0;
};
