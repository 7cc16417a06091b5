/*
 * Flattens a box onto its x and y axes, dropping z, and prints a rectangle's corners on two lines.
 */
#include "worldmap/camera/Bounds2D.h"

#include <fmt/format.h>

#include "engine/math/Bounds.h"

Bounds2D Bounds2D::FromBounds(const engine::Bounds& bounds) {
  const engine::Vector3 min = bounds.min();
  const engine::Vector3 max = bounds.max();
  return {{min.x, min.y}, {max.x, max.y}};
}

std::string Bounds2D::ToString() const {
  return fmt::format("Min: {0}\nMax: {1}", Min.ToString(), Max.ToString());
}
