#pragma once

#include "engine/task/TaskFwd.h"

// The last step of the boot: loads the game scene, creates the game root `Game` there from its content
// template through the scene's container and calls its `Init`. The boot unloads the bootstrap scene only
// after a true answer.
class IGameStartupController {
 public:
  virtual ~IGameStartupController() = default;
  // True once `Game` was created and its `Init` called (its own stages are still running then); false
  // after a logged failure, with the game scene left loaded. Errors of an awaited step reach the caller.
  virtual engine::Task<bool> StartGame() = 0;
};
