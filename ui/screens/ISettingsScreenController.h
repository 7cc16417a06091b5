#pragma once

#include "engine/task/TaskFwd.h"

// What other features ask of the settings screen.
class ISettingsScreenController {
 public:
  virtual ~ISettingsScreenController() = default;
  virtual engine::Task<> ShowAsync() = 0;
  virtual bool IsVisible() const = 0;
};
