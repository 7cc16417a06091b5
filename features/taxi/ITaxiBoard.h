#pragma once

#include <cstdint>
#include <string>

// What a ride needs of the board, which the taxi cannot reach itself: the hero token, the board camera and
// the not-enough-currency flow.
class ITaxiBoard {
 public:
  virtual ~ITaxiBoard() = default;
  // The tile the hero stands on; empty without a board or hero.
  virtual std::string HeroTileId() const = 0;
  // The hero token is at rest (state None).
  virtual bool IsHeroIdle() const = 0;
  // Glides the board camera to the tile; false without a board camera or such a tile.
  virtual bool FocusCameraAtTile(const std::string& tileId) = 0;
  // Teleports the hero to the tile and runs its stop there; false without a hero or such a tile.
  virtual bool MoveHeroTo(const std::string& tileId) = 0;
  // The not-enough-currency flow for the energy price of a ride.
  virtual void OpenNotEnoughEnergy(std::int32_t price) = 0;
};
