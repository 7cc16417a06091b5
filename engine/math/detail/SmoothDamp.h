#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::math_detail {

// The critically damped step shared by the vector types: ω = 2 / smoothTime, x = ω·dt, factor
// 1 / (1 + x + 0.48x² + 0.235x³), with the change capped at maxSpeed·smoothTime and a guard against
// overshooting the target.
template <typename V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
  // A zero step would divide by zero in the overshoot guard; nothing moves in it anyway.
  if (deltaTime <= 0) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const V originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = change.sqrMagnitude();
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  V output = target + (change + temp) * exp;
  if (V::Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

}  // namespace engine::math_detail
