#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// What other features ask of the settings screen.
class ISettingsScreenController {
 public:
  virtual ~ISettingsScreenController() = default;
  // The view exists and its content is showing.
  virtual bool IsVisible() const = 0;
  // The view is loaded; it stays so.
  virtual bool IsReady() const = 0;
  // Raised once, when IsReady becomes true.
  virtual engine::Event<>& OnReadyChanged() = 0;
  // Loads the view when needed and shows it; a view that cannot load is logged and nothing shows.
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
};
