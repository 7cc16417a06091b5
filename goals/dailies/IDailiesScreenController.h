#pragma once

#include "engine/task/TaskFwd.h"

class DailiesScreenView;

// Opens the dailies screen from the dailies' content, loaded on demand; the HUD's daily timer calls it.
class IDailiesScreenController {
 public:
  virtual ~IDailiesScreenController() = default;
  virtual engine::Task<> OpenAsync() = 0;
  // The loaded screen; null before the first opening.
  virtual DailiesScreenView* View() const = 0;
};
