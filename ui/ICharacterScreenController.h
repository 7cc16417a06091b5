#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The first character choice: started early by the boot, consulted by whoever must stay quiet while it is
// open, and telling the localized name of the hero chosen.
class ICharacterScreenController {
 public:
  virtual ~ICharacterScreenController() = default;
  virtual engine::Event<const std::string&>& CharacterSelected() = 0;
  // The view exists and shows.
  virtual bool IsOpen() const = 0;
  // The early show found a hero without a character; never reset.
  virtual bool WasNewPlayerAtStartup() const = 0;
  // Once per run: offers the choice in the background when the hero has no character; returns at once.
  virtual void BeginEarlyShow() = 0;
  virtual engine::Task<> PreloadAsync() = 0;
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
};
