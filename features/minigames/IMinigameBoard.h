#pragma once

#include <cstdint>

#include "core/playevents/EMinigameType.h"
#include "engine/Event.h"

// What the mini-games need of the running game root and its board, which they cannot reach themselves:
// whether the root exists and is ready, the lap event and the board's chance tiles in board order. Without
// a game every question answers no and the tiles are none.
class IMinigameBoard {
 public:
  virtual ~IMinigameBoard() = default;
  virtual bool HasGame() const = 0;
  // The game root has finished its own start.
  virtual bool IsGameReady() const = 0;
  // The game's load has come through (its load state is ready).
  virtual bool IsLoadReady() const = 0;
  // Raised at the end of each completed lap; null without a game.
  virtual engine::Event<>* LapCompleted() = 0;
  virtual std::int32_t ChanceTileCount() const = 0;
  // Each stores the tile's state in its save and redraws it; an index out of range does nothing.
  virtual void ChangeToChance(std::int32_t index) = 0;
  virtual void ChangeToMinigame(std::int32_t index, EMinigameType type) = 0;
};
