// The music's per-frame step while a track plays: a count-down and a compare, no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "platform/MusicDatabaseSO.h"
#include "platform/MusicManager.h"
#include "tests/support/AllocationCounter.h"

namespace music_bench {

// Answers the database at once, as a cached content load does.
class ReadyMusic final : public IRemoteAssetsManager {
 public:
  // Public, so that the benchmark can fill in the tracks before the manager asks for the database.
  std::shared_ptr<MusicDatabaseSO> database = std::make_shared<MusicDatabaseSO>("music_db");
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  // Every group counts as loaded and every task here is already complete, so the start of the
  // music never waits for content.
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult(engine::Template());
  }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader) override {
    // Hands out the shared database itself under its base type, not a copy, so the tracks added
    // earlier are in it.
    return engine::Task<std::shared_ptr<engine::Object>>::FromResult(std::shared_ptr<engine::Object>(database));
  }
  void ReleaseAsset(const AssetReference&) override {}
};

void BM_MusicManagerFrame(benchmark::State& state) {
  // The virtual clock is set before the player is created and booted, so the player never runs on
  // real time here.
  auto source = std::make_shared<engine::VirtualTimeSource>();
  engine::TimeSource::Set(source);
  auto player = std::make_unique<engine::Player>();
  player->Boot();
  {
    // The inner scope makes the locator and the container go before the player is reset below.
    engine::di::Container container;
    auto assets = std::make_shared<ReadyMusic>();
    for (const char* name : {"a", "b", "c"}) {
      auto track = std::make_shared<MusicInfoSO>(name);
      // The huge length keeps a change of track out of the measured frames.
      track->clip = engine::AudioClip::Create(name, 1e9f);
      assets->database->music.push_back(track);
    }
    // The cast makes the binding carry the interface type, not the stub's own. It has to be in
    // place before the manager's Init runs.
    container.BindInstance(std::static_pointer_cast<IRemoteAssetsManager>(assets));
    ServiceLocator locator(container);
    engine::GameObject& go = engine::GameObject::Create("MusicManager");
    go.AddComponent<engine::AudioSource>().playOnAwake = false;
    MusicManager& music = go.AddComponent<MusicManager>();
    engine::Task<> init = music.Init();
    // Init is not awaited; the three frames below let it finish.
    init.Forget();
    for (int i = 0; i < 3; ++i) {
      // Time moves before each frame, so every frame sees a step of 16 ms, 48 ms in all.
      source->Advance(engine::TimeSpan::FromMilliseconds(16));
      player->RunFrame();
    }
    // Checks that Init is done, nothing is paused and a track is chosen, since otherwise the loop
    // would not measure the playing state.
    if (!music.didInit || music.isPaused || !music.currentMusic) state.SkipWithError("the music did not start");
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
      testing_support::AllocationScope scope;
      // Update is called directly, with no engine frame and no clock step, so only the manager's
      // own work is timed.
      music.Update();
      allocations += scope.Count();
      ++frames;
    }
    benchmark::DoNotOptimize(music.timeLeft);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // The object is destroyed while the locator and the player are still alive.
    engine::Object::Destroy(&go);
  }
  player.reset();
  // Gives the real clock back to the benchmarks that run later in this process.
  engine::TimeSource::ResetToReal();
}
BENCHMARK(BM_MusicManagerFrame)->Unit(benchmark::kNanosecond);

}  // namespace music_bench
