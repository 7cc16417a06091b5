/*
 * Simulates particles in world space and turns them into one batch of screen-facing squares. Each
 * update moves and ages the live particles, removes the expired ones, then emits new ones while
 * playing. Play, Stop and the end of a non-looping run only switch emission; existing particles
 * keep moving through Simulate. The private generator is seeded once, on the first Play or
 * emission, so seed settings must be chosen before that.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Seed() {
  if (seeded_) return;
  seeded_ = true;
  const std::uint64_t seed =
      useAutoRandomSeed ? static_cast<std::uint64_t>(Random::Range(0, 0x7fffffff)) : randomSeed;
  rng_ = RandomEngine(seed);
}

void ParticleSystem::Play() {
  Seed();
  // Calling Play while already playing leaves the clock and the owed emission alone; only a fresh
  // start resets them.
  if (!playing_) {
    time_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

Vector3 ParticleSystem::forward() const {
  return transform().forward();
}

void ParticleSystem::EmitOne() {
  // The cap is tested before any random number is drawn, so a refused particle does not advance
  // the generator.
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  Seed();
  Particle p;
  p.position = transform().position();
  // A direction inside the spread cone around forward.
  const float yaw = (static_cast<float>(rng_.NextDouble()) * 2 - 1) * main.spreadAngle;
  const float pitch = (static_cast<float>(rng_.NextDouble()) * 2 - 1) * main.spreadAngle;
  const Vector3 direction = transform().rotation() * (Quaternion::Euler(pitch, yaw, 0) * Vector3::forward());
  p.velocity = direction * main.startSpeed;
  p.startLifetime = p.remainingLifetime = main.startLifetime;
  p.startSize = main.startSize;
  p.startColor = main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Moving and expiring come before emission, so a particle born in this step starts at the
  // emitter with its full lifetime.
  for (auto& p : particles_) {
    if (velocityOverLifetime.enabled) p.position += velocityOverLifetime.velocity * dt;
    p.position += p.velocity * dt;
    p.remainingLifetime -= dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (!playing_) return;
  time_ += dt;
  if (emission.enabled && emission.rateOverTime > 0) {
    // Fractions of a particle carry over between steps. At 10 per second and steps of 0.016 s the
    // debt grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12. Debt is also
    // spent when the cap refuses a particle, so no burst follows once room appears.
    emitDebt_ += emission.rateOverTime * dt;
    while (emitDebt_ >= 1) {
      emitDebt_ -= 1;
      EmitOne();
    }
  }
  if (time_ >= main.duration) {
    if (main.loop)
      time_ = std::fmod(time_, std::max(main.duration, 1e-3f));
    else
      playing_ = false;
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  SetParticles(particles, static_cast<int>(particles.size()));
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
  const auto n = std::clamp<std::ptrdiff_t>(
      count, 0, std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(buffer.size()), main.maxParticles));
  particles_.assign(buffer.begin(), buffer.begin() + n);
}

Bounds ParticleSystem::localBounds() const {
  if (particles_.empty()) return {};
  // Particles live in world space while the base class expects a local box, hence the conversion
  // of each position.
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  Bounds b(toLocal.MultiplyPoint3x4(particles_.front().position), Vector3::zero());
  for (const auto& p : particles_) b.Encapsulate(toLocal.MultiplyPoint3x4(p.position));
  return b;
}

void ParticleSystem::Emit(const DrawContext& context) const {
  if (particles_.empty()) return;
  DrawCommand command;
  const Vector3 up = context.view.rotation * Vector3::up();
  const Color tint = SlotColor(0);
  for (const auto& p : particles_) {
    const Vector3 s = context.ToScreen(p.position);
    if (!context.InFront(s.z)) continue;
    // The on-screen size comes from projecting a second point, startSize along the camera's up;
    // half that pixel distance, but at least 1, is the half-side.
    const Vector3 edge = context.ToScreen(p.position + up * p.startSize);
    const float half = std::max(1.0f, std::fabs(edge.y - s.y) / 2);
    Color c = p.startColor * tint;
    // Fade out over the last part of the life.
    if (p.startLifetime > 0) c.a *= std::clamp(p.remainingLifetime / (p.startLifetime * 0.3f), 0.0f, 1.0f);
    const Color32 bytes = Color32::FromColor(c);
    const int base = static_cast<int>(command.vertices.size());
    command.vertices.push_back({s.x - half, s.y - half, bytes, 0, 1});
    command.vertices.push_back({s.x + half, s.y - half, bytes, 1, 1});
    command.vertices.push_back({s.x + half, s.y + half, bytes, 1, 0});
    command.vertices.push_back({s.x - half, s.y + half, bytes, 0, 0});
    command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!command.indices.empty()) context.list.commands.push_back(std::move(command));
}

}  // namespace engine
