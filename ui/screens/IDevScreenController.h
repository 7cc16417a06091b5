#pragma once

#include "engine/task/TaskFwd.h"

// Opens the developer screens; bound only in a Dev or Stage build. The settings screen's developer button
// calls it.
class IDevScreenController {
 public:
  virtual ~IDevScreenController() = default;
  // Loads the developer screen on its first opening, then shows it; a screen that cannot load stays closed,
  // logged.
  virtual engine::Task<> ShowAsync() = 0;
  // The same for the district statistics screen.
  virtual engine::Task<> ShowDataAsync() = 0;
};
