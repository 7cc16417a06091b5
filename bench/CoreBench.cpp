/*
 * Times the delivery of one bus event to ten subscribers, and a player frame that resumes a
 * thousand waiting tasks. Both touch global state, the MEvent subscriptions and the engine's
 * TimeSource, so each benchmark restores it at its end.
 */
#include <benchmark/benchmark.h>

#include "core/MEvent.h"

namespace {

struct BenchRolled final : AppEvent {
  int sum = 0;
};

// Delivery of one bus event to ten subscribers.
void BM_MEventTrigger10Subscribers(benchmark::State& state) {
  MEvent::ClearAll();
  // Only the addresses are used, as ten distinct subscription owners; the values are never read.
  int listeners[10];
  long total = 0;
  for (int& l : listeners)
    MEvent::Subscribe<BenchRolled>(&l, [&total](const BenchRolled& e) { total += e.sum; });
  BenchRolled e;
  e.sum = 7;
  for (auto _ : state) {
    MEvent::Trigger(e);
    benchmark::DoNotOptimize(total);
  }
  MEvent::ClearAll();
}
BENCHMARK(BM_MEventTrigger10Subscribers);

}  // namespace

#include <memory>
#include <vector>

#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/task/Tasks.h"

namespace {

// Holds a reference across the suspension, so the counter must outlive the frame that resumes the
// task.
engine::Task<> WaitOneFrame(int& resumed) {
  co_await engine::NextFrame();
  ++resumed;
}

// One frame that resumes 1,000 tasks waiting for it (the task pass and the frame's other stages).
void BM_Resume1000WaitingTasksInOneFrame(benchmark::State& state) {
  auto source = std::make_shared<engine::VirtualTimeSource>();
  engine::TimeSource::Set(source);
  {
    // The inner scope destroys the player before the time source is reset below.
    engine::Player player;
    player.Boot();
    int resumed = 0;
    for (auto _ : state) {
      state.PauseTiming();
      for (int i = 0; i < 1000; ++i) WaitOneFrame(resumed).Forget();
      source->Advance(engine::TimeSpan::FromMilliseconds(16));
      state.ResumeTiming();
      player.RunFrame();
    }
    // Each iteration must add 1,000, so three iterations end at 3,000; a task that missed its
    // frame shows up here.
    if (resumed != 1000 * static_cast<int>(state.iterations())) state.SkipWithError("not every task resumed");
  }
  engine::TimeSource::ResetToReal();
}
BENCHMARK(BM_Resume1000WaitingTasksInOneFrame);

}  // namespace
