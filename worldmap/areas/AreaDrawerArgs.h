#pragma once

#include <functional>

#include "worldmap/areas/EAreaDrawerState.h"

// What the world map draws a district's pin with.
struct AreaDrawerArgs {
  // The map index.
  int Index = 0;
  EAreaDrawerState State = EAreaDrawerState::None;
  // Called with `Index` on a click.
  std::function<void(int)> OnClick;
};
