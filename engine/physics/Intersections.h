#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine::physics {

// Where a ray first meets a shape from outside: distance along the ray (world units) and the surface
// normal there. A ray that starts inside a shape does not hit it.
struct ShapeHit {
  float distance = 0;
  Vector3 normal;
};

std::optional<ShapeHit> RaySphere(const Ray& ray, Vector3 center, float radius);
// A box given in the local space of `localToWorld` (which may rotate and scale, also unevenly).
std::optional<ShapeHit> RayBox(const Ray& ray, const Matrix4x4& localToWorld, Vector3 localCenter,
                               Vector3 localSize);
// The set of points within `radius` of the segment a–b.
std::optional<ShapeHit> RayCapsule(const Ray& ray, Vector3 a, Vector3 b, float radius);

// The world box around a local box under `localToWorld`.
Bounds TransformBounds(const Matrix4x4& localToWorld, Vector3 localCenter, Vector3 localSize);
// The point of the segment a–b closest to `p`.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::physics
