#pragma once

// Whether the game root has finished loading, for the services that wait for the ready game.
class IGameReadiness {
 public:
  virtual ~IGameReadiness() = default;
  virtual bool IsGameReady() const = 0;
};
