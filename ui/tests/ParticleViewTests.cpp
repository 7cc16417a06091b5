#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"
#include "ui/particles/ParticleView.h"

namespace particle_view_tests {

struct Dust {
  Dust() {
    h.Boot();
    auto& object = engine::GameObject::Create("Dust");
    object.SetActive(false);
    system = &object.AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = 100;
    system->emission.rateOverTime = 0;
    view = &object.AddComponent<ParticleView>();
    view->_particle = system;
    object.SetActive(true);
  }
  ~Dust() { engine::Random::Seed(1); }

  testing_support::Harness h;
  engine::ParticleSystem* system = nullptr;
  ParticleView* view = nullptr;
};

TEST(ParticleViewTest, EmissionSwitchesAndClearLeaveOrDropTheLiveParticles) {
  Dust dust;
  dust.system->Emit(3);
  dust.view->HandleParticleEffect(false);
  EXPECT_FALSE(dust.system->isEmitting());
  EXPECT_EQ(dust.system->particleCount(), 3) << "live particles go on living";
  dust.view->HandleParticleEffect(true);
  EXPECT_TRUE(dust.system->isEmitting());
  dust.view->Clear();
  EXPECT_EQ(dust.system->particleCount(), 0);
}

// Each live particle gets its velocity from a random point in the unit disc and the emitter's forward,
// tilted upward and scaled to the speed; the velocity module is off for the duration and then back as it was.
TEST(ParticleViewTest, TheBlowSendsLiveParticlesAwayFromTheEmitterForItsDuration) {
  Dust dust;
  dust.system->Emit(2);
  dust.system->velocityOverLifetime.enabled = true;
  // Forward along +z: the first particle's offset (0, 0) sends it straight back and up.
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(
      std::initializer_list<double>{0, 0, 1, 0}));
  bool done = false;
  [](ParticleView* view, bool& finished) -> engine::Task<> {
    engine::Task<> blow = view->PlayBlowEffect(0.5f, 0.2f);
    co_await blow;
    finished = true;
  }(dust.view, done).Forget();
  EXPECT_FALSE(dust.system->velocityOverLifetime.enabled);
  std::vector<engine::Particle> particles;
  ASSERT_EQ(dust.system->GetParticles(particles), 2);
  const float k = 0.2f / std::sqrt(1.25f);
  EXPECT_NEAR(particles[0].velocity.x, 0, 1e-5f);
  EXPECT_NEAR(particles[0].velocity.y, 0.5f * k, 1e-5f);
  EXPECT_NEAR(particles[0].velocity.z, -k, 1e-5f);
  // Offset (1, 0): v = (0.5, 0, -1) normalised, then its horizontal parts with an upward 0.5.
  const engine::Vector3 expected = ParticleView::BlowVelocity({1, 0}, {0, 0, 1}, 0.2f);
  EXPECT_NEAR(particles[1].velocity.x, expected.x, 1e-5f);
  EXPECT_GT(particles[1].velocity.x, 0);
  EXPECT_NEAR(particles[1].velocity.magnitude(), 0.2f, 1e-5f);
  dust.h.RunFor(0.45);
  EXPECT_FALSE(done);
  EXPECT_FALSE(dust.system->velocityOverLifetime.enabled);
  dust.h.RunFor(0.1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(dust.system->velocityOverLifetime.enabled);
}

TEST(ParticleViewTest, WithoutParticlesTheBlowOnlyWaitsAndADisabledModuleStaysOff) {
  Dust dust;
  bool done = false;
  [](ParticleView* view, bool& finished) -> engine::Task<> {
    engine::Task<> blow = view->PlayBlowEffect(0.0009f, 1);
    co_await blow;
    finished = true;
  }(dust.view, done).Forget();
  dust.h.RunFrames(1);
  EXPECT_TRUE(done) << "0.0009 s waits 0 ms";
  EXPECT_FALSE(dust.system->velocityOverLifetime.enabled);
  EXPECT_EQ(dust.system->particleCount(), 0);
}

}  // namespace particle_view_tests
