#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// Opens and closes the rat race main window and runs its stage completion: the runners' last run, then
// the reward window whose continue pays the stage and starts the next one.
class IRatRaceWindowController {
 public:
  virtual ~IRatRaceWindowController() = default;
  virtual engine::Event<const std::string&>& OnWindowClosed() = 0;
  // After each draw, except in the stage completion.
  virtual engine::Event<const std::string&>& OnWindowShown() = 0;
  // Opens the window without waiting.
  virtual void Show(const std::string& eventId) = 0;
  virtual void Hide() = 0;
  // False when the window cannot open; true once it has opened and closed again.
  virtual engine::Task<bool> ShowAsync(const std::string& eventId) = 0;
  // False when the sequence cannot run; true once the reward window's continue was pressed.
  virtual engine::Task<bool> ShowStageCompletionAsync(const std::string& eventId) = 0;
};
