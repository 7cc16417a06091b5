// A sound effect played on a warm pool: no scene object is made, the play costs microseconds.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "platform/ISoundProvider.h"
#include "platform/MSound.h"
#include "platform/MSoundInstance.h"
#include "platform/SO_Sound.h"

namespace sound_bench {

// Answers at once with one asset, as a cached content load does.
class ReadyProvider final : public ISoundProvider {
 public:
  // Public and shared, so the benchmark can append entries to the very asset that each request
  // returns.
  std::shared_ptr<SO_Sound> sound = std::make_shared<SO_Sound>();
  engine::Task<std::shared_ptr<SO_Sound>> GetSound(AssetReference) override {
    // The reference is ignored and the task is already completed, so a play never waits for a
    // load.
    return engine::Task<std::shared_ptr<SO_Sound>>::FromResult(sound);
  }
};

void BM_SoundPlayWarmPool(benchmark::State& state) {
  auto source = std::make_shared<engine::VirtualTimeSource>();
  // The virtual clock is installed before the player boots, so sound ends depend on the steps made
  // below and not on how fast the machine runs.
  engine::TimeSource::Set(source);
  auto player = std::make_unique<engine::Player>();
  player->Boot();
  {
    // The inner scope ends before the player is reset, so the pool, locator and container are
    // destroyed while the player still exists.
    engine::di::Container container;
    auto provider = std::make_shared<ReadyProvider>();
    for (int i = 0; i < 3; ++i) {
      auto entry = std::make_shared<SoundEntry>();
      // Each clip lasts 0.01 s, far less than the 200 ms step that later ends the sounds.
      entry->clip = engine::AudioClip::Create("blip", 0.01f);
      provider->sound->entries.push_back(entry);
    }
    container.BindInstance(std::static_pointer_cast<ISoundProvider>(provider));
    ServiceLocator locator(container);
    auto registry = std::make_shared<MSound>();
    // The key must match the name passed to Play in the timed loop.
    registry->_soundRefs = {{"coin_short_0", AssetReference("sound_coin_short_0")}};
    MSound::Init(registry);
    Pool pool;
    engine::GameObject& tmpl = BuildSoundObjectTemplate(nullptr, 8);
    pool.templates.emplace_back(tmpl.GetComponent<MSoundInstance>());
    pool.Init();
    auto frame = [&](int ms) {
      // Time moves first, so the frame that follows already sees the sounds as past their end.
      source->Advance(engine::TimeSpan::FromMilliseconds(ms));
      player->RunFrame();
    };
    frame(16);
    const auto objects = [] { return engine::Object::FindObjectsOfType<MSoundInstance>(true).size(); };
    // Counted after Init and one frame, so the objects made by the setup belong to the baseline.
    const std::size_t before = objects();
    int inFlight = 0;
    for (auto _ : state) {
      MSound::Play(std::string("coin_short_0"));
      // Every few plays the sounds end and their objects go back, keeping the pool warm.
      if (++inFlight == 4) {
        state.PauseTiming();
        // Runs untimed after plays 4, 8, 12 and so on, so no more than four plays pass between
        // frames.
        frame(200);
        inFlight = 0;
        state.ResumeTiming();
      }
    }
    // A baseline of 9 and a final count of 9 would report 0; a positive value means that plays
    // added objects.
    state.counters["sound_objects_created"] = static_cast<double>(objects() - before);
    // The static would otherwise keep the registry beyond the container and locator it was set up
    // with.
    MSound::inst.reset();
  }
  player.reset();
  engine::TimeSource::ResetToReal();
}
BENCHMARK(BM_SoundPlayWarmPool);

}  // namespace sound_bench
