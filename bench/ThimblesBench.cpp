// One frame of the thimbles table while a 20-swap shuffle runs: the two cups' path tweens, the camera zoom
// and the shuffle's wait (target under 5 µs). The allocations counted include those of the frames that
// start a swap, which plays the cups' kept path tweens again: no frame may allocate, in any repetition.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "bench/BenchSupport.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimblesViews.h"
#include "tests/support/AllocationCounter.h"

namespace thimbles_bench {

void BM_ThimblesShuffleFrame(benchmark::State& state) {
  bench_support::Loop loop;
  engine::Random::Seed(3);
  auto* view = engine::Instantiate(ThimblesViews::MakeScene()).GetComponent<Thimbles_MiniGame::ThimbleGameView3D>();
  view->Construct(std::make_shared<Thimbles_MiniGame::ThimbleGameSO>(), nullptr);
  view->Show();
  view->ShowIntro().Forget();
  view->SetupWinningThimble(0);
  // A first shuffle, untimed, settles the scene's new objects and grows the task pool and the buffers the
  // later ones reuse.
  for (engine::Task<> first = view->SpinThimbles(20); !first.IsCompleted();) loop.Frame();
  // And a shuffle that ends on the forced swap to the winning cup.
  view->SetupWinningThimble((view->_ballUnderThimble + 1) % 3);
  for (engine::Task<> forced = view->SpinThimbles(1); !forced.IsCompleted();) loop.Frame();
  view->SetupWinningThimble(0);
  // The animator the shuffles switched back on has its first start.
  loop.Frame();
  std::optional<engine::Task<>> spin;
  std::int64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (!spin || spin->IsCompleted()) {
      state.PauseTiming();
      spin = view->SpinThimbles(20);
      state.ResumeTiming();
    }
    testing_support::AllocationScope scope;
    loop.Frame();
    allocations += static_cast<std::int64_t>(scope.Count());
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  if (allocations > 0) state.SkipWithError("a frame of the shuffle allocated");
}
BENCHMARK(BM_ThimblesShuffleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace thimbles_bench
