#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// Opens the raid's launch screen from the board.
class IRaidLaunchScreenController {
 public:
  virtual ~IRaidLaunchScreenController() = default;
  // Raised with the chosen difficulty each time an unlocked difficulty is chosen.
  virtual engine::Event<std::int32_t>& OnDifficultySelected() = 0;
  // False when the raid may not be opened now; true once the open request has been made.
  virtual engine::Task<bool> TryShow() = 0;
};
