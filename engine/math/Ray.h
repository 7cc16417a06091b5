/*
 * Defines a ray whose constructor normalises the direction, so distances along it are lengths.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A half-line; the direction is stored normalised.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  // Negative distances give points behind the origin; a directly assigned direction is not
  // normalised.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  std::string ToString() const;
};

std::ostream& operator<<(std::ostream& os, const Ray& r);

}  // namespace engine
