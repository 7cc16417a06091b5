/*
 * Flies one icon by steering it: Init stores the target, launch velocity and starting distance,
 * and each Step moves the icon, bends its velocity toward the target and tests for landing.
 * Progress is measured against the distance taken in Init, so Init has to run before the first
 * Step.
 */
#include "ui/particles/CurrencyParticle.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

engine::Vector2 CurrencyParticle::Position() const {
  const engine::Vector3 p = transform().position();
  return {p.x, p.y};
}

float CurrencyParticle::dstToTarget() const {
  return engine::Vector2::Distance(Position(), targetPosition);
}

void CurrencyParticle::Init(engine::Vector2 _targetPosition, engine::Vector2 _initialVelocity) {
  targetPosition = _targetPosition;
  velocity = _initialVelocity;
  startDst = dstToTarget();
}

bool CurrencyParticle::Step(float deltaTime, float largerScreenSide) {
  const engine::Vector3 p = transform().position();
  transform().SetPosition({p.x + velocity.x * deltaTime, p.y + velocity.y * deltaTime, p.z});
  const engine::Vector2 here = Position();
  const engine::Vector2 toTarget{targetPosition.x - here.x, targetPosition.y - here.y};
  const engine::Vector2 direction = toTarget.normalized();
  const float speed = targetSpeed * largerScreenSide;
  const engine::Vector2 desired{direction.x * speed, direction.y * speed};
  // The share of the gap to the desired velocity closed this frame: rate 10 and 0.02 s give 0.2.
  // The clamp keeps a long frame from overshooting.
  const float k = std::clamp(deltaTime * velocitySmooth, 0.0f, 1.0f);
  velocity = {velocity.x + (desired.x - velocity.x) * k, velocity.y + (desired.y - velocity.y) * k};
  const float dst = dstToTarget();
  if (dst < LandingShare * largerScreenSide) return true;
  // Progress follows distance, not time: 100 px left of 400 gives 0.75. It stays 0 while the
  // launch carries the icon farther out than it began, and a zero starting distance counts as 1.
  const float progress = 1 - std::clamp(startDst > 0 ? dst / startDst : 0.0f, 0.0f, 1.0f);
  const float scale = scaleCurve.Evaluate(progress);
  transform().SetLocalScale({scale, scale, scale});
  if (text) text->SetColor(colorGradient.Evaluate(progress));
  return false;
}
