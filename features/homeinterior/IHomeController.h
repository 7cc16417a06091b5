#pragma once

#include "engine/task/TaskFwd.h"

// The home interior screen.
class IHomeController {
 public:
  virtual ~IHomeController() = default;
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
};
