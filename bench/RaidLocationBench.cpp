// The raid street's focus following the squad one unit at a time along a strip of pooled default tiles: the
// walk to the next stage moves it every frame.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/BenchSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/raids/RaidLocationManager.h"
#include "features/raids/RaidTile.h"
#include "tests/support/AllocationCounter.h"

namespace raid_location_bench {

void BM_RaidLocationFocusStep(benchmark::State& state) {
  bench_support::Loop loop;
  engine::GameObject& root = engine::GameObject::Create("RaidLocation");
  auto& manager = root.AddComponent<RaidLocationManager>();
  manager.tileParent = &engine::GameObject::Create("Tiles", &root.transform()).transform();
  engine::GameObject& templateObject = engine::GameObject::Create("Tile", &root.transform());
  templateObject.SetActive(false);
  RaidTile& tile = templateObject.AddComponent<RaidTile>();
  tile.spawnPoints = {0.3f, 0.75f};
  manager.SetPrefabs({&tile});
  float point = 0;
  manager.UpdateFocusPosition(manager.LocalOf(point));
  // Past the first turnover, so the pool holds every instance the strip needs.
  for (int i = 0; i < 1000; ++i) manager.UpdateFocusPosition(manager.LocalOf(point += 1));
  std::size_t stillAllocations = 0;
  std::int64_t stillSteps = 0;
  for (auto _ : state) {
    const RaidTile* front = manager.activeTiles.front();
    const RaidTile* back = manager.activeTiles.back();
    testing_support::AllocationScope scope;
    manager.UpdateFocusPosition(manager.LocalOf(point += 1));
    if (manager.activeTiles.front() == front && manager.activeTiles.back() == back) {
      stillAllocations += scope.Count();
      ++stillSteps;
    }
  }
  if (manager.activeTiles.empty()) state.SkipWithError("the strip is empty");
  state.counters["allocs_per_still_step"] =
      stillSteps == 0 ? 0.0 : static_cast<double>(stillAllocations) / static_cast<double>(stillSteps);
  engine::Object::DestroyImmediate(&root);
}
BENCHMARK(BM_RaidLocationFocusStep)->Unit(benchmark::kNanosecond);

}  // namespace raid_location_bench
