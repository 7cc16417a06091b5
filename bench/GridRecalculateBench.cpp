// One layout pass of the UI kit's grid over sixty elements in lines of six: it runs each time an element is
// added or removed, so filling a grid of n elements one by one costs n passes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/components/MGridLayout.h"

namespace grid_recalculate_bench {

void BM_GridRecalculate(benchmark::State& state) {
  bench_support::Loop loop;
  auto& container = *engine::GameObject::CreateUI("Container").rectTransform();
  container.SetSizeDelta({650, 900});
  auto& content = *engine::GameObject::CreateUI("Content", &container).rectTransform();
  auto& grid = container.gameObject().AddComponent<MGridLayout>();
  grid.containerRectT = &container;
  grid.contentRectT = &content;
  grid.fitCount = 6;
  for (int i = 0; i < 60; ++i)
    grid.items.emplace_back(&engine::GameObject::CreateUI("Cell" + std::to_string(i), &content).AddComponent<MGridElement>());
  for (auto _ : state) {
    grid.Recalculate();
    benchmark::DoNotOptimize(content.sizeDelta());
  }
}
BENCHMARK(BM_GridRecalculate)->Unit(benchmark::kMicrosecond);

}  // namespace grid_recalculate_bench
