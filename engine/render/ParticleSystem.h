#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/random/RandomEngine.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0;
  float startLifetime = 0;
  float startSize = 0.1f;
  Color startColor = Color::white();
};

// Emits particles along its object's forward, moves them each frame and draws them as small squares.
// Randomness comes from its own generator: seeded from the engine's source, or from `randomSeed` when
// `useAutoRandomSeed` is off (tests).
class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 0.1f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    // Spread of the launch direction around forward, degrees.
    float spreadAngle = 25;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
  };
  struct VelocityOverLifetimeModule {
    bool enabled = false;
    Vector3 velocity;
  };

  MainModule main;
  EmissionModule emission;
  VelocityOverLifetimeModule velocityOverLifetime;
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  void Play();
  // Emission stops; live particles go on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emission.enabled; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  int GetParticles(std::vector<Particle>& out) const;
  void SetParticles(const std::vector<Particle>& particles);
  // The first `count` particles of a buffer that may be larger (the "fill a max-size buffer" form).
  void SetParticles(const std::vector<Particle>& buffer, int count);

  // Advances by `dt` seconds (Update does it with the frame delta).
  void Simulate(float dt);

  Vector3 forward() const;
  void Emit(const DrawContext& context) const override;
  Bounds localBounds() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Seed();
  void EmitOne();

  std::vector<Particle> particles_;
  RandomEngine rng_{1};
  bool seeded_ = false;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
