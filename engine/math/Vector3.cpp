/*
 * Implements the longer 3D operations: blending, stepping and turning, angles, projections and
 * smoothing. Slerp and RotateTowards share one scheme: split both vectors into length and
 * direction, find the angle and axis between the directions, rotate the first, then apply a length
 * worked out separately. Vectors too short to have a direction fall back to straight-line
 * movement.
 */
#include "engine/math/Vector3.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/detail/SmoothDamp.h"

namespace engine {

namespace {

// Rodrigues' rotation of `v` about the unit `axis`.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1 - c));
}

// Some unit vector perpendicular to `v` (unit length).
Vector3 AnyPerpendicular(Vector3 v) {
  // The cross product vanishes when `v` lies along x, so y takes over there; both cannot be
  // parallel to `v` at once.
  Vector3 p = Vector3::Cross(v, Vector3::right());
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::up());
  return p.normalized();
}

}  // namespace

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// From (1, 0, 0) to (0, 3, 0) at t = 0.5, the direction turns 45 degrees about z and the length is
// 2, giving about (1.41, 1.41, 0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float lenA = a.magnitude();
  const float lenB = b.magnitude();
  if (lenA <= kNormalizeEpsilon || lenB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 da = a / lenA;
  const Vector3 db = b / lenB;
  const float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
  // Nearly equal directions give no dependable axis, and a straight blend is practically the same
  // here.
  if (angle < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 axis = Cross(da, db);
  // With tiny angles gone, a vanishing cross product means opposite directions. Any perpendicular
  // axis then makes a valid half turn, so which way round it goes is arbitrary.
  axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(da) : axis.normalized();
  return RotateAbout(da, axis, angle * t) * Mathf::LerpUnclamped(lenA, lenB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float dz = target.z - current.z;
  const float sq = dx * dx + dy * dy + dz * dz;
  // The sign test keeps a negative step from being squared into a reachable distance.
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float d = std::sqrt(sq);
  return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta,
          current.z + dz / d * maxDistanceDelta};
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lenA = current.magnitude();
  const float lenB = target.magnitude();
  if (lenA <= kNormalizeEpsilon || lenB <= kNormalizeEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 da = current / lenA;
  const Vector3 db = target / lenB;
  const float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
  const float length = Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
  // The direction snaps to the target's, but the length still moves only by its own step.
  if (angle < 1e-6f) return db * length;
  Vector3 axis = Cross(da, db);
  axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(da) : axis.normalized();
  // The cap prevents turning past the target; a negative delta passes through and turns away from
  // it.
  const float turn = Mathf::Min(angle, maxRadiansDelta);
  return RotateAbout(da, axis, turn) * length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// `axis` decides only the sign; the size is the full angle between the vectors, not one measured
// around the axis. From right to up about forward is +90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  if (sq <= maxLength * maxLength) return v;
  return v / std::sqrt(sq) * maxLength;
}

// Dividing by the squared length lets `onNormal` have any length: (3, 4, 0) onto (0, 2, 0) is 8 /
// 4 = 2 times the normal, (0, 4, 0).
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sq = Dot(onNormal, onNormal);
  // min() is the smallest positive normal float, so this catches a zero normal.
  if (sq < std::numeric_limits<float>::min()) return zero();
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sq = Dot(planeNormal, planeNormal);
  // Returning `v` matches Project's zero, so the two parts still add up to `v`.
  if (sq < std::numeric_limits<float>::min()) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sq);
}

// `normal` must have unit length, as nothing here divides by it.
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  return normal * (-2.0f * Dot(normal, direction)) + direction;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return math_detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

std::string Vector3::ToString() const {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << v.ToString();
}

}  // namespace engine
