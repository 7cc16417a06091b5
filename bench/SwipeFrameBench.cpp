// One frame's look of the swipe detector at the input while no finger is on the screen: it runs in every
// frame of the game, so it must cost next to nothing.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/BenchSupport.h"
#include "engine/input/Input.h"
#include "tests/support/AllocationCounter.h"
#include "ui/input/SwipeDetectionControllerBase.h"

namespace swipe_frame_bench {

void BM_SwipeFrame(benchmark::State& state) {
  bench_support::Loop loop;
  engine::Input::Sample();
  SwipeDetectionControllerMobile controller;
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    controller.OnFrame();
    allocations += scope.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SwipeFrame);

}  // namespace swipe_frame_bench
