#pragma once

#include "engine/task/TaskFwd.h"

// What other features ask of the profile screen.
class IProfileScreenController {
 public:
  virtual ~IProfileScreenController() = default;
  virtual engine::Task<> ShowAsync() = 0;
  virtual bool IsVisible() const = 0;
};
