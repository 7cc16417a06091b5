/*
 * Implements the Vector2 operations that take more than a line, with vector smoothing handed on to
 * a shared helper.
 */
#include "engine/math/Vector2.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/detail/SmoothDamp.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float sq = dx * dx + dy * dy;
  // Coinciding points leave here, before the division by d. The sign test matters because squaring
  // a negative step would make it look like a reachable distance.
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float d = std::sqrt(sq);
  return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta};
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  // A zero vector also returns here, so m is not zero below.
  if (sq <= maxLength * maxLength) return v;
  const float m = std::sqrt(sq);
  return {v.x / m * maxLength, v.y / m * maxLength};
}

// `normal` must have unit length. Direction (1, -1) on normal (0, 1) gives f = 2 and the result
// (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  const float f = -2.0f * Dot(normal, direction);
  return {f * normal.x + direction.x, f * normal.y + direction.y};
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return math_detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const {
  return fmt::format("({:.2f}, {:.2f})", x, y);
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << v.ToString();
}

}  // namespace engine
