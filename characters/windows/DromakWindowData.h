#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"
#include "ui/UIScreen.h"

// What a character window opens with: the character (-1 is the hero's card) and the point it slides in from.
struct DromakWindowData : WindowData {
  std::int32_t dromakID = -1;
  // Carried with the record; neither the roster screen nor the windows read it.
  std::int32_t fromState = 0;
  // World position of the clicked card the window slides in from.
  engine::Vector2 startPosition{0, 0};
  // Runs after a successful merge.
  std::function<void()> _onUpgradedRang;
};
