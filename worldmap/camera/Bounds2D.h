#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
struct Bounds;
}  // namespace engine

// A rectangle on a camera rig's own x and y axes, by its two corners.
struct Bounds2D {
  engine::Vector2 Min;
  engine::Vector2 Max;

  // The rectangle of a box's x and y: centre minus and plus its extents.
  static Bounds2D FromBounds(const engine::Bounds& bounds);
  // "Min: (x, y)\nMax: (x, y)".
  std::string ToString() const;
  bool operator==(const Bounds2D&) const = default;
};
