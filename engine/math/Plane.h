#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// An infinite plane: points p with dot(normal, p) + distance = 0. The normal is stored normalised.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0;

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  // Through three points, normal by the left-hand rule (a → b → c clockwise seen from the front).
  Plane(Vector3 a, Vector3 b, Vector3 c);

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  bool SameSide(Vector3 a, Vector3 b) const;
  Vector3 ClosestPointOnPlane(Vector3 point) const;
  Plane flipped() const;
  void Flip();

  // Sets `enter` to the distance along the ray where it meets the plane. False when the ray is parallel
  // (enter 0) or the plane lies at or behind the origin (enter ≤ 0, negative when behind).
  bool Raycast(const Ray& ray, float& enter) const;

  std::string ToString() const;
};

std::ostream& operator<<(std::ostream& os, const Plane& p);

}  // namespace engine
