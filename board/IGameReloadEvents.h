#pragma once

#include "engine/Event.h"

// The running game's notice that a server profile replaced its saves and the board, the managers and the HUD
// were set up again from the storages. A service that keeps state read from the saves starts over on it.
// The game object implements it; a service finds it in the scene once the game is ready.
class IGameReloadEvents {
 public:
  virtual ~IGameReloadEvents() = default;
  virtual engine::Event<>& GameReloadedEvent() = 0;
};
