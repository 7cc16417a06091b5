#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Pool.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/TimeSource.h"
#include "engine/scene/GameObject.h"
#include "fight/FightCheats.h"
#include "fight/tests/FightFixture.h"
#include "tests/support/AllocationCounter.h"
#include "ui/components/WorldPopup.h"

namespace fight_bench {

using fight_fixture::FakeModel;
using fight_fixture::Stats;

// A headless player whose frames advance a virtual clock by a 60th of a second each, as the tests' harness
// does, without the test framework.
class Frames {
 public:
  Frames() : source_(std::make_shared<engine::VirtualTimeSource>()) {
    engine::TimeSource::Set(source_);
    player_ = std::make_unique<engine::Player>();
    player_->SetNominalStep(step_);
  }
  ~Frames() {
    player_.reset();
    engine::TimeSource::ResetToReal();
  }
  Frames(const Frames&) = delete;
  Frames& operator=(const Frames&) = delete;

  void Boot() { player_->Boot(); }
  void RunFrames(int n) {
    for (int i = 0; i < n && !player_->HasQuit(); ++i) {
      if (engine::Time::frameCount() > 0) source_->Advance(step_);
      player_->RunFrame();
    }
  }
  void RunFor(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / Step() - 1e-9))); }
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 10'000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) RunFrames(1);
    return pred();
  }
  double Step() const { return step_.TotalSeconds(); }

 private:
  std::shared_ptr<engine::VirtualTimeSource> source_;
  std::unique_ptr<engine::Player> player_;
  engine::TimeSpan step_ = engine::TimeSpan::FromTicks(engine::TicksPerSecond / 60);
};

using FightFixture = fight_fixture::BasicFightFixture<Frames>;

// Five against five on fake models.
FightData FiveAgainstFive(FightFixture& f, Stats allies, Stats enemies) {
  std::vector<DromakCard> gang, squad;
  for (int i = 0; i < 5; ++i) {
    gang.push_back(f.Card(100 + i, enemies, true));
    squad.push_back(f.Card(200 + i, allies, false));
  }
  return f.Data(gang, squad);
}

// The manager's tick of a running fight in which every fighter walks, fights and hits: nobody loses health,
// so the fight never ends, and the hits land inside the attack, so no frame is needed between ticks.
void BM_FightTick(benchmark::State& state) {
  FightFixture f;
  FightCheats::infiniteHPAll = true;
  FakeModel::landAtOnce = true;
  Stats s;
  s.cooldownMs = 300;
  s.crit = 0.2f;
  // No misses: a miss shows a popup from the app's pool, which this player does not have (each would log
  // that), and a popup's show is the popup's cost rather than the fight's.
  s.miss = 0;
  s.evade = 0.1f;
  f.Start(FiveAgainstFive(f, s, s));
  f.Run(3);  // every fighter unlocked and engaged
  std::size_t allocations = 0;
  std::int64_t ticks = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    f.manager->Tick();
    allocations += scope.Count();
    ++ticks;
    if (ticks % 64 == 0) {
      state.PauseTiming();
      f.harness.RunFrames(1);
      // The fakes' record of attacks keeps its capacity, so its growth is not counted against the tick.
      for (Fighter* fighter : f.manager->fighters) FightFixture::ModelOf(*fighter)->attacks.clear();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
  FightCheats::infiniteHPAll = false;
}
BENCHMARK(BM_FightTick)->Unit(benchmark::kMicrosecond);

// The app-wide pool as the game's start sets it up for a fight: its fighters' popups made on first use from
// an inactive template.
struct GamePool {
  GamePool() {
    pool.Init();
    auto& templates = engine::GameObject::Create("PoolTemplates");
    templates.SetActive(false);
    pool.AddTemplate(WorldPopup::MakeTemplate(templates.transform(), WorldPopup::WorldSubtype, 0));
  }
  Pool pool;
};

// A whole five against five fight on the virtual clock, from the start to the end transition, with the
// game's popup pool, so every hit's popup is shown as in play; the counter is how many times faster than
// its game time the fight runs.
void BM_FightToResult(benchmark::State& state) {
  FightFixture f;
  GamePool pool;
  FakeModel::autoLand = true;
  Stats strong;
  strong.damage = 25;
  strong.hp = 300;
  strong.cooldownMs = 900;
  Stats weak = strong;
  weak.damage = 20;
  double gameSeconds = 0;
  double realSeconds = 0;
  for (auto _ : state) {
    f.manager->Clear();
    f.end->ended.clear();
    const auto began = std::chrono::steady_clock::now();
    const double gameBegan = engine::Time::timeAsDouble();
    f.Start(FiveAgainstFive(f, strong, weak));
    const bool ended = f.RunUntil([&f] { return !f.end->ended.empty(); }, 600);
    realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    gameSeconds += engine::Time::timeAsDouble() - gameBegan;
    if (!ended) state.SkipWithError("the fight did not end");
  }
  state.counters["game_s_per_fight"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["speedup"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}
BENCHMARK(BM_FightToResult)->Unit(benchmark::kMillisecond);

}  // namespace fight_bench
