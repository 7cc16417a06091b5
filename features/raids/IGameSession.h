#pragma once

#include "engine/Event.h"

// The game root's once-per-app-start session signal, as the raid counts sessions with it.
class IGameSession {
 public:
  virtual ~IGameSession() = default;
  // The game root is loaded and ready.
  virtual bool IsGameReady() const = 0;
  // Raised once per app start; null while there is no game root.
  virtual engine::Event<>* NewSessionStarted() = 0;
};
