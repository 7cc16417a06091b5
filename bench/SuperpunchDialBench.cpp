// The superpunch dial classifying needle stops: 10,000 angles across the whole sweep, each given the
// multiplier of the first zone that holds it (target under 0.5 ms for the lot). The zones are those of a
// first-level row after two landed punches, so every zone and the miss are hit.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/BenchSupport.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "fight/superpunch/ISuperkickDataProvider.h"

namespace superpunch_dial_bench {

class FirstLevelRow final : public ISuperkickDataProvider {
 public:
  SuperkickData GetData(std::int32_t) override {
    SuperkickData row;
    row.HeroLevel = 1;
    row.PerFight = 1;
    row.IndicatorSpeed = 1.5f;
    row.SpeedIncrease = 15;
    row.MaxZoneFill = 0.08f;
    row.MaxZoneFactor = 3;
    row.MaxZoneDecrease = 20;
    row.MediumZoneFill = 0.2f;
    row.MediumZoneFactor = 2;
    row.MediumZoneDecrease = 10;
    row.MinZoneFill = 0.4f;
    row.MinZoneFactor = 1.5f;
    row.MinZoneDecrease = 5;
    row.OutZoneFactor = 1;
    return row;
  }
};

void BM_SuperpunchDialClassify(benchmark::State& state) {
  bench_support::Loop loop;
  engine::di::Container container;
  container.Bind<ISuperkickDataProvider>().FromInstance(std::make_shared<FirstLevelRow>());
  ServiceLocator locator(container);
  auto* view = &engine::GameObject::CreateUI("Dial").AddComponent<SuperpunchView>();
  view->Show(2);
  constexpr int kAngles = 10'000;
  double outs = 0;
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i < kAngles; ++i) {
      const float angle = -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(kAngles - 1);
      sum += view->CalculateDamageMultiplier(angle);
    }
    benchmark::DoNotOptimize(sum);
    outs = sum;
  }
  state.counters["multiplier_sum"] = outs;
  view->Hide(false);
}
BENCHMARK(BM_SuperpunchDialClassify)->Unit(benchmark::kMicrosecond);

}  // namespace superpunch_dial_bench
