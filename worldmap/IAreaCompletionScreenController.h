#pragma once

#include "engine/task/TaskFwd.h"

// The animated district completion screen.
class IAreaCompletionScreenController {
 public:
  virtual ~IAreaCompletionScreenController() = default;
  virtual engine::Task<> ShowAnimatedAsync() = 0;
  virtual engine::Task<> PreloadAsync() = 0;
  virtual void Hide() = 0;
};
