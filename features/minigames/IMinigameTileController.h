#pragma once

// Deals which chance tiles of the current board are mini-game tiles, after every completed lap.
class IMinigameTileController {
 public:
  virtual ~IMinigameTileController() = default;
  virtual void CreateTiles() = 0;
};
