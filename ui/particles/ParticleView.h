#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

// Drives one particle system: its emission on and off, clearing its live particles, and a blow that sends
// every live particle away from the emitter's forward for a while. The operations are virtual so that a
// caller's tests can stand in for the particles.
class ParticleView : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particle;

  // Emission on or off; live particles go on living.
  virtual void HandleParticleEffect(bool shouldPlay);
  virtual void Clear();
  // Every live particle flies at `speed` away from the emitter's forward, tilted upward and spread sideways
  // at random; the velocity-over-lifetime module is off meanwhile, and its flag is restored after
  // `duration` seconds of game time.
  virtual engine::Task<> PlayBlowEffect(float duration, float speed);

  // The velocity one particle is given, from a point `r` in the unit disc and the emitter's forward `f`.
  static engine::Vector3 BlowVelocity(engine::Vector2 r, engine::Vector3 f, float speed);

 private:
  std::vector<engine::Particle> _buffer;
};
