/*
 * Implements blending, stepping and text output for four-component vectors.
 */
#include "engine/math/Vector4.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 d = target - current;
  const float sq = d.sqrMagnitude();
  // Distance counts w like the other components. Equal vectors return before the division, and a
  // negative step is not squared into a reachable distance.
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

std::string Vector4::ToString() const {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return os << v.ToString();
}

}  // namespace engine
