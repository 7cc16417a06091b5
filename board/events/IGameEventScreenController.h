#pragma once

#include <memory>

#include "engine/task/Task.h"

struct GameEventWindowData;

// Loads, opens and later unloads the board event screen.
class IGameEventScreenController {
 public:
  virtual ~IGameEventScreenController() = default;
  // A view is loaded and its content root is active.
  virtual bool IsVisible() const = 0;
  virtual engine::Task<> OpenAsync(std::shared_ptr<GameEventWindowData> data) = 0;
  // Closes a loaded view; nothing without one.
  virtual void Hide() = 0;
};
