#pragma once

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}

// One flying icon: a pooled label that steers from its launch velocity toward its target, growing and
// colouring by how much of the way it has come.
class CurrencyParticle : public engine::Component {
 public:
  // Closer than this share of the larger screen side, a particle has landed.
  static constexpr float LandingShare = 0.05f;

  engine::Ref<engine::RectTransform> rectT;
  engine::Ref<engine::ui::Text> text;
  // Uniform scale over the flight's progress 0..1.
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  // Label colour over the flight's progress 0..1.
  engine::Gradient colorGradient;
  // Steering rate per second.
  float velocitySmooth = 10;
  // Cruise speed, as a share of the larger screen side per second.
  float targetSpeed = 0.2f;
  // Pixels per second.
  engine::Vector2 velocity;
  engine::Vector2 targetPosition;
  std::function<void()> OnFinish;
  float startDst = 0;

  // Launches the particle from where it stands.
  void Init(engine::Vector2 _targetPosition, engine::Vector2 _initialVelocity);
  float dstToTarget() const;
  // One frame of flight; true when the particle has landed (its OnFinish is the caller's to run).
  bool Step(float deltaTime, float largerScreenSide);

 private:
  engine::Vector2 Position() const;
};
