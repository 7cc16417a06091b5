#pragma once

#include "engine/task/TaskFwd.h"

// What other features ask of the avatar screen.
class IAvatarScreenController {
 public:
  virtual ~IAvatarScreenController() = default;
  // The view exists and its content is showing.
  virtual bool IsVisible() const = 0;
  // Loads the view the first time and shows it; without a view nothing shows.
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
};
