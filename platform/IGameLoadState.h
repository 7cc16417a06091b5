#pragma once

// Whether the game root has loaded, for the analytics senders that report only a running game.
class IGameLoadState {
 public:
  virtual ~IGameLoadState() = default;
  virtual bool IsGameReady() const = 0;
};
