#include "core/AnimationSpring.h"

#include <cmath>
#include <numbers>

void AnimationSpring::ResetState(float x) {
  position_ = x;
  previousTarget_ = x;
  velocity_ = 0;
}

void AnimationSpring::Tick(float dt, float target) {
  const float pi = std::numbers::pi_v<float>;
  const float k1 = damping / (pi * frequency);
  const float k2 = 1 / ((2 * pi * frequency) * (2 * pi * frequency));
  const float k3 = response * damping / (2 * pi * frequency);
  // The largest step the integration stays stable with.
  const float stableStep = 0.8f * (std::sqrt(k1 * k1 + 4 * k2) - k1);
  const float steps = std::ceil(dt / stableStep);
  const float previousTarget = previousTarget_;
  // The target is recorded even by a step of no time, so the next step does not read the jump to it as
  // the target's speed.
  previousTarget_ = target;
  if (!(steps >= 1)) return;
  const int n = static_cast<int>(steps);
  const float targetSpeed = (target - previousTarget) / dt;
  const float h = dt / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    position_ += h * velocity_;
    velocity_ += h * (target + k3 * targetSpeed - position_ - k1 * velocity_) / k2;
  }
}
