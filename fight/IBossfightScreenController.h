/*
 * Opening the screen is a task to await, while hiding it returns nothing to wait for.
 */
#pragma once

#include "engine/task/TaskFwd.h"

// The district boss's offer screen.
class IBossfightScreenController {
 public:
  virtual ~IBossfightScreenController() = default;
  virtual engine::Task<> OpenAsync() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
};
