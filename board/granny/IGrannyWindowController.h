#pragma once

#include "engine/task/TaskFwd.h"

// Opens and hides the granny's window.
class IGrannyWindowController {
 public:
  virtual ~IGrannyWindowController() = default;
  // Makes the window's content ready, loads the window on first use and shows it, switching the HUD to
  // its tile state. Nothing is shown when the content or the window cannot be had.
  virtual engine::Task<> ShowAsync() = 0;
  // Hides a loaded window; nothing before the first show.
  virtual void Hide() = 0;
};
