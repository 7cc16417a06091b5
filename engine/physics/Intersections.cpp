/*
 * Ray, bounds and nearest-point arithmetic for the collider shapes, free of any state. The ray
 * tests report the first entry from outside and give nothing for a start inside the shape. The
 * sphere and capsule formulas leave out the direction's squared length, so they need a unit
 * direction. RayCapsule tries the cylinder side first and falls back on RaySphere for its ends.
 */
#include "engine/physics/Intersections.h"

#include <cmath>
#include <limits>

namespace engine::physics {

// From (0, 0, -5) along +z at a unit sphere on the origin: c = 24, b = -5, disc = 1, so t = 5 - 1
// = 4.
std::optional<ShapeHit> RaySphere(const Ray& ray, Vector3 center, float radius) {
  if (radius <= 0) return std::nullopt;
  const Vector3 oc = ray.origin - center;
  const float c = Vector3::Dot(oc, oc) - radius * radius;
  if (c <= 0) return std::nullopt;
  const float b = Vector3::Dot(oc, ray.direction);
  // The origin is outside by now, so a ray heading away from the centre cannot hit.
  if (b > 0) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  const Vector3 p = ray.GetPoint(t);
  return ShapeHit{t, (p - center).normalized()};
}

// Intersects the ray's parameter ranges between the three pairs of faces: the latest entry is the
// hit, and it must not come after the earliest exit.
std::optional<ShapeHit> RayBox(const Ray& ray, const Matrix4x4& localToWorld, Vector3 localCenter,
                               Vector3 localSize) {
  const Matrix4x4 toLocal = localToWorld.inverse();
  // The local ray keeps the world parameter: local point(t) is the image of world point(t).
  const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin) - localCenter;
  const Vector3 d = toLocal.MultiplyVector(ray.direction);
  const Vector3 half = Vector3(std::fabs(localSize.x), std::fabs(localSize.y), std::fabs(localSize.z)) * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  float nearSign = 0;
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(o[axis]) > half[axis]) inside = false;
    // A ray parallel to these faces would divide by zero; it misses if it starts outside them,
    // otherwise this axis sets no limit.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (std::fabs(o[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis];
    float t2 = (half[axis] - o[axis]) / d[axis];
    // Entering through the face whose outward normal points against the ray.
    float sign = -1;
    // With half size 1, a start at 3 moving by -1 gives 4 and 2; the swap makes 2 the entry,
    // through the positive face.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = axis;
      nearSign = sign;
    }
    tFar = std::fmin(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  // `nearAxis` stays -1 when the direction is zero on all axes; a negative entry means the box
  // lies behind the origin.
  if (inside || nearAxis < 0 || tNear < 0) return std::nullopt;
  Vector3 localNormal;
  localNormal[nearAxis] = nearSign;
  // Normals go through the inverse transpose.
  const Vector3 worldNormal = toLocal.transpose().MultiplyVector(localNormal).normalized();
  return ShapeHit{tNear, worldNormal};
}

std::optional<ShapeHit> RayCapsule(const Ray& ray, Vector3 a, Vector3 b, float radius) {
  if (radius <= 0) return std::nullopt;
  if ((ClosestPointOnSegment(a, b, ray.origin) - ray.origin).sqrMagnitude() <= radius * radius)
    return std::nullopt;
  const Vector3 ba = b - a;
  const Vector3 oa = ray.origin - a;
  const Vector3 rd = ray.direction;
  const float baba = Vector3::Dot(ba, ba);
  if (baba < 1e-12f) return RaySphere(ray, a, radius);
  // The side of the cylinder between the caps first.
  const float bard = Vector3::Dot(ba, rd);
  const float baoa = Vector3::Dot(ba, oa);
  const float rdoa = Vector3::Dot(rd, oa);
  const float oaoa = Vector3::Dot(oa, oa);
  // Near zero when the ray runs along the axis; then only the end spheres can be entered.
  const float qa = baba - bard * bard;
  const float qb = baba * rdoa - baoa * bard;
  const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
  if (qa > 1e-12f) {
    const float h = qb * qb - qa * qc;
    // Missing the endless cylinder rules out the end spheres too, as they lie within it.
    if (h < 0) return std::nullopt;
    const float t = (-qb - std::sqrt(h)) / qa;
    // Position along the axis scaled by the squared length: 0 at `a`, `baba` at `b`.
    const float y = baoa + t * bard;
    if (y > 0 && y < baba && t >= 0) {
      const Vector3 p = ray.GetPoint(t);
      return ShapeHit{t, (p - (a + ba * (y / baba))).normalized()};
    }
  }
  // Otherwise one of the end spheres.
  const auto ha = RaySphere(ray, a, radius);
  const auto hb = RaySphere(ray, b, radius);
  if (ha && hb) return ha->distance <= hb->distance ? ha : hb;
  return ha ? ha : hb;
}

Bounds TransformBounds(const Matrix4x4& m, Vector3 c, Vector3 size) {
  const Vector3 h = size * 0.5f;
  Bounds out(m.MultiplyPoint3x4(c), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    // The bits of `i` choose the signs: i = 5 is +x, -y, +z.
    const Vector3 corner(c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
                         c.z + ((i & 4) ? h.z : -h.z));
    out.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return out;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  // A segment of almost no length counts as the point `a`, which avoids dividing by zero.
  if (len2 < 1e-12f) return a;
  float t = Vector3::Dot(p - a, ab) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + ab * t;
}

}  // namespace engine::physics
