/*
 * Controls one particle system, doing nothing to it when the reference is empty.
 * HandleParticleEffect and Clear act at once; PlayBlowEffect rewrites the live velocities,
 * suspends for the duration and then puts back the module flag it found.
 */
#include "ui/particles/ParticleView.h"

#include <cstdint>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

void ParticleView::HandleParticleEffect(bool shouldPlay) {
  engine::ParticleSystem* particle = _particle.get();
  if (!particle) return;
  particle->emission.enabled = shouldPlay;
  // Emission only runs on a playing system.
  if (shouldPlay && !particle->isPlaying()) particle->Play();
}

void ParticleView::Clear() {
  if (engine::ParticleSystem* particle = _particle.get()) particle->Clear();
}

engine::Vector3 ParticleView::BlowVelocity(engine::Vector2 r, engine::Vector3 f, float speed) {
  // The random point shifts only x and z, and the second step replaces y with 0.5, so the blow
  // always tilts up. With r (0, 0) and f (0, 0, 1), v is (0, 0, -1) and w about (0, 0.45, -0.89),
  // then scaled by speed.
  const engine::Vector3 v = engine::Vector3::Normalize({0.5f * r.x - f.x, -f.y, 0.5f * r.y - f.z});
  const engine::Vector3 w = engine::Vector3::Normalize({v.x, 0.5f, v.z});
  return w * speed;
}

engine::Task<> ParticleView::PlayBlowEffect(float duration, float speed) {
  // A local copy, so the flag goes back to the same system even if _particle is reassigned during
  // the wait.
  engine::Ref<engine::ParticleSystem> particle = _particle;
  bool moduleWasEnabled = false;
  if (particle) {
    moduleWasEnabled = particle->velocityOverLifetime.enabled;
    particle->velocityOverLifetime.enabled = false;
    _buffer.reserve(static_cast<std::size_t>(particle->main.maxParticles));
    const int count = particle->GetParticles(_buffer);
    const engine::Vector3 forward = particle->forward();
    for (int i = 0; i < count; ++i)
      _buffer[static_cast<std::size_t>(i)].velocity = BlowVelocity(engine::Random::insideUnitCircle(), forward, speed);
    particle->SetParticles(_buffer, count);
  }
  // Whole milliseconds, cut toward zero.
  const auto milliseconds = static_cast<std::int64_t>(duration * 1000.0f);
  engine::Wait wait = engine::Delay(milliseconds);
  co_await wait;
  // Tested again because the system may have been destroyed during the wait.
  if (particle) particle->velocityOverLifetime.enabled = moduleWasEnabled;
}
