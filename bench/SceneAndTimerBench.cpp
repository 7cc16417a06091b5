// Costs that must not grow with content: building and tearing down scene objects, and frames with many
// timed waits pending.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Tasks.h"

namespace scene_bench {

// A behaviour that ticks, and a plain component that only holds data, side by side on every object.
class Ticking : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};
class Holder : public engine::Component {
 public:
  int value = 0;
};

using bench_support::Loop;

// Creates n objects (two components each), runs a frame, destroys them all and runs the frame that
// carries the destroys out.
void BM_CreateThenDestroySceneObjects(benchmark::State& state) {
  Loop loop;
  const auto n = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(n));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      auto& go = engine::GameObject::Create("Item");
      go.AddComponent<Ticking>();
      go.AddComponent<Holder>();
      objects.push_back(&go);
    }
    loop.Frame();
    for (auto* go : objects) engine::Object::Destroy(go);
    loop.Frame();
    objects.clear();
  }
  state.counters["objects"] = n;
}
BENCHMARK(BM_CreateThenDestroySceneObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

engine::Task<> WaitAnHour(engine::CancellationToken token) {
  co_await engine::Delay(3'600'000, engine::TimeKind::Scaled, token);
}

// One frame while n tasks wait for a delay that is far from due.
void BM_FrameWithPendingTimedWaits(benchmark::State& state) {
  Loop loop;
  const auto n = static_cast<int>(state.range(0));
  engine::CancellationTokenSource stop;
  std::vector<engine::Task<>> waits;
  waits.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) waits.push_back(WaitAnHour(stop.Token()));
  loop.Frame();
  for (auto _ : state) loop.Frame();
  stop.Cancel();
  loop.Frame();
  state.counters["waits"] = n;
}
BENCHMARK(BM_FrameWithPendingTimedWaits)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace scene_bench
