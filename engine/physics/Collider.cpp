/*
 * Places box, sphere and capsule shapes in the world and answers ray and nearest-point queries on
 * them. World values are worked out from the transform at each call, so a moved object needs no
 * update step. Enabling a collider enters it in the Physics registry; disabling or destroying it
 * takes it out. Physics calls Raycast, which limits the shape's own Intersect, and ClosestPoint,
 * whose exact return of an inside point its overlap tests depend on.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Intersections.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Signs are dropped so that a negative (mirroring) scale still gives a positive radius.
float MaxAbs(float a, float b) {
  return std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

Transform* RaycastHit::transform() const {
  return collider ? &collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}

// A collider can die without OnDisable (its player torn down); the registry must never keep it.
Collider::~Collider() {
  Physics::Unregister(*this);
}

// Registry order breaks ties between equal distances, so disabling and enabling again moves a
// collider behind the others.
void Collider::OnEnable() {
  Physics::Register(*this);
  ColliderPointer::EnsureInstalled();
}
void Collider::OnDisable() {
  Physics::Unregister(*this);
}

// Writes `hit` only on success; a hit at exactly `maxDistance` counts. Layer, trigger and enabled
// state are left to Physics.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const auto found = Intersect(ray);
  if (!found || found->distance > maxDistance) return false;
  hit = *found;
  return true;
}

// --- Box

Bounds BoxCollider::bounds() const {
  return physics::TransformBounds(transform().localToWorldMatrix(), center, size);
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  const Vector3 local = toWorld.inverse().MultiplyPoint3x4(point);
  // Absolute values keep the lower corner below the upper one when a size is negative. With size
  // (2, 2, 2) around the origin, local (3, 0.5, 0) clamps to (1, 0.5, 0).
  const Vector3 half = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
  const Vector3 clamped = Vector3::Max(center - half, Vector3::Min(center + half, local));
  // Inside: the point itself, exactly, rather than its round trip through the matrices.
  if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) return point;
  return toWorld.MultiplyPoint3x4(clamped);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
  const auto hit = physics::RayBox(ray, transform().localToWorldMatrix(), center, size);
  if (!hit) return std::nullopt;
  // The query is const but a hit hands out a mutable collider, hence the cast.
  return RaycastHit{const_cast<BoxCollider*>(this), ray.GetPoint(hit->distance), hit->normal, hit->distance};
}

// --- Sphere

float SphereCollider::worldRadius() const {
  const Vector3 s = transform().lossyScale();
  return radius * MaxAbs(MaxAbs(s.x, s.y), s.z);
}

Vector3 SphereCollider::worldCenter() const {
  return transform().TransformPoint(center);
}

Bounds SphereCollider::bounds() const {
  const float r = worldRadius();
  return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
  const Vector3 c = worldCenter();
  const Vector3 d = point - c;
  const float r = worldRadius();
  // Also catches a point at the centre, where there is no direction to normalize.
  if (d.sqrMagnitude() <= r * r) return point;
  return c + d.normalized() * r;
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) const {
  const auto hit = physics::RaySphere(ray, worldCenter(), worldRadius());
  if (!hit) return std::nullopt;
  return RaycastHit{const_cast<SphereCollider*>(this), ray.GetPoint(hit->distance), hit->normal,
                    hit->distance};
}

// --- Capsule

float CapsuleCollider::worldRadius() const {
  const Vector3 s = transform().lossyScale();
  const int axis = direction < 0 || direction > 2 ? 1 : direction;
  // The two axes across the capsule: for y these are z and x, so radius 0.5 under scale (2, 5, 3)
  // gives 1.5.
  const float a = s[(axis + 1) % 3];
  const float b = s[(axis + 2) % 3];
  return radius * MaxAbs(a, b);
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b) const {
  const int axis = direction < 0 || direction > 2 ? 1 : direction;
  Vector3 localAxis;
  localAxis[axis] = 1;
  const Vector3 s = transform().lossyScale();
  const float r = worldRadius();
  // Height 2, radius 0.5 and scale 1 put each cap centre 1 - 0.5 = 0.5 from the middle. A height
  // no greater than the diameter gives 0: both ends coincide and the shape is a sphere.
  const float half = std::fmax(0.0f, height * std::fabs(s[axis]) * 0.5f - r);
  const Vector3 c = transform().TransformPoint(center);
  const Vector3 dir = transform().TransformDirection(localAxis).normalized();
  a = c + dir * half;
  b = c - dir * half;
}

Bounds CapsuleCollider::bounds() const {
  Vector3 a, b;
  WorldSegment(a, b);
  const float r = worldRadius();
  Bounds out;
  out.SetMinMax(Vector3::Min(a, b) - Vector3(r, r, r), Vector3::Max(a, b) + Vector3(r, r, r));
  return out;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 point) const {
  Vector3 a, b;
  WorldSegment(a, b);
  const Vector3 onAxis = physics::ClosestPointOnSegment(a, b, point);
  const Vector3 d = point - onAxis;
  const float r = worldRadius();
  if (d.sqrMagnitude() <= r * r) return point;
  return onAxis + d.normalized() * r;
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& ray) const {
  Vector3 a, b;
  WorldSegment(a, b);
  const auto hit = physics::RayCapsule(ray, a, b, worldRadius());
  if (!hit) return std::nullopt;
  return RaycastHit{const_cast<CapsuleCollider*>(this), ray.GetPoint(hit->distance), hit->normal,
                    hit->distance};
}

}  // namespace engine
