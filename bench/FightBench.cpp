#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Time.h"
#include "fight/FightCheats.h"
#include "fight/tests/FightFixture.h"
#include "tests/support/AllocationCounter.h"

namespace fight_bench {

using fight_fixture::FakeModel;
using fight_fixture::FightFixture;
using fight_fixture::Stats;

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
  s.miss = 0.1f;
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
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
  FightCheats::infiniteHPAll = false;
}
BENCHMARK(BM_FightTick)->Unit(benchmark::kMicrosecond);

// A whole five against five fight on the virtual clock, from the start to the end transition; the counter is
// how many times faster than its game time the fight runs.
void BM_FightToResult(benchmark::State& state) {
  FightFixture f;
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
