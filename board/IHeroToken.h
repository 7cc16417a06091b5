#pragma once

#include "engine/math/Vector3.h"

class MapTile;

// What the board needs of the hero token: standing it on a tile and where it stands.
class IHeroToken {
 public:
  virtual ~IHeroToken() = default;
  // Stands the hero on the tile: its tile is stored and the tile's stop runs (OnStopBy(false)).
  virtual void SetTile(MapTile& tile) = 0;
  // The tile the hero stands on; null before it was placed.
  virtual MapTile* CurrentTile() const = 0;
  virtual engine::Vector3 WorldPosition() const = 0;
};
