#pragma once

#include "engine/math/Vector2.h"

// The league's HUD widget as far as the points flight aims at it.
class IStreetKingHudWidget {
 public:
  virtual ~IStreetKingHudWidget() = default;
  virtual bool IsShown() const = 0;
  // Its centre on the screen, in pixels.
  virtual engine::Vector2 ScreenPosition() const = 0;
};
