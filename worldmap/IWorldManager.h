#pragma once

// The world the board stands in, as the game's start-up waits for it: ready once its districts are in
// place.
class IWorldManager {
 public:
  virtual ~IWorldManager() = default;
  virtual bool IsReady() const = 0;
};
