/*
 * Box arithmetic on a centre and half-size; corners are computed on demand and turned back into
 * that form by SetMinMax, through which both kinds of growth to fit pass. Containment, overlap and
 * ray tests work axis by axis on the corners.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

// Corners (0,0,0) and (4,2,2) give extents (2,1,1) and centre (2,1,1).
void Bounds::SetMinMax(Vector3 mn, Vector3 mx) {
  extents = (mx - mn) * 0.5f;
  center = mn + extents;
}

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

// Two opposite corners are enough, as every other corner mixes their coordinates.
void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.center - other.extents);
  Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
  Expand(Vector3(amount, amount, amount));
}

// Half goes to each side: an amount of 2 adds 1 to the extents and 2 to the size.
void Bounds::Expand(Vector3 amount) {
  extents += amount * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
  const Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 mn = min(), mx = max(), omn = o.min(), omx = o.max();
  return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test; an axis the ray runs parallel to only checks that the origin lies within that slab.
  const Vector3 mn = min(), mx = max();
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis];
    const float d = ray.direction[axis];
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[axis] || o > mx[axis]) return false;
      continue;
    }
    float t1 = (mn[axis] - o) / d;
    float t2 = (mx[axis] - o) / d;
    // A ray running in the negative direction meets the max face first, so the pair is put in
    // order.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tMin) tMin = t1;
    if (t2 < tMax) tMax = t2;
    if (tMin > tMax) return false;
  }
  // The whole box lies behind the origin. On every false return `distance` is left unwritten.
  if (tMax < 0) return false;
  distance = tMin > 0 ? tMin : 0;
  return true;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
  return Vector3::Max(min(), Vector3::Min(max(), p));
}

float Bounds::SqrDistance(Vector3 p) const {
  return (p - ClosestPoint(p)).sqrMagnitude();
}

std::string Bounds::ToString() const {
  return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << b.ToString();
}

}  // namespace engine
