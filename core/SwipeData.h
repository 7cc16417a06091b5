#pragma once

#include "engine/math/Vector2Int.h"

// A quick swipe as a unit direction along one axis: (±1, 0) or (0, ±1), y up.
struct SwipeData {
  engine::Vector2Int direction;
};
