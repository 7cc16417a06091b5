/*
 * Builds planes from a point, an offset or three points, and answers side, projection and ray
 * queries through the signed distance dot(normal, p) + distance. That value is a true length only
 * while the normal has unit length, which the constructors arrange by normalising.
 */
#include "engine/math/Plane.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

// A point exactly on the plane counts with the negative side, matching GetSide.
bool Plane::SameSide(Vector3 a, Vector3 b) const {
  const float da = GetDistanceToPoint(a);
  const float db = GetDistanceToPoint(b);
  return (da > 0 && db > 0) || (da <= 0 && db <= 0);
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
  return point - normal * GetDistanceToPoint(point);
}

Plane Plane::flipped() const {
  Plane p;
  p.normal = -normal;
  p.distance = -distance;
  return p;
}

void Plane::Flip() {
  *this = flipped();
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  // From (0, 5, 0) looking down at the plane y = 0, toPlane is -5 and along is -1, so enter is 5.
  const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0;
    return false;
  }
  enter = toPlane / along;
  return enter > 0;
}

std::string Plane::ToString() const {
  return fmt::format("(normal:{}, distance:{:.2f})", normal.ToString(), distance);
}

std::ostream& operator<<(std::ostream& os, const Plane& p) {
  return os << p.ToString();
}

}  // namespace engine
