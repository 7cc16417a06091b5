#pragma once

#include "engine/Event.h"

namespace Thimbles_MiniGame {

// The thimbles save: whether the intro dialogue was finished.
class IThimblesGameStorage {
 public:
  virtual ~IThimblesGameStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The new flag, after a set and after a load or a restore replaced the model.
  virtual engine::Event<bool>& OnHasThimblesOpenedChanged() = 0;
  virtual bool HasThimblesOpened() const = 0;
  // Stores the flag and queues a save.
  virtual void SetThimblesOpened(bool value) = 0;
};

}  // namespace Thimbles_MiniGame
