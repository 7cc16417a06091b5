// One frame's placement of the home's level badges over the eight items of a room as the camera sees them:
// it runs in every frame while the home is open (target under 10 us, nothing allocated).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "tests/support/AllocationCounter.h"

namespace home_badge_bench {

// Eight items fill a grid of two rows by four columns, laid out by the index arithmetic in the
// loop below.
constexpr int kItems = 8;

void BM_HomeBadgePlacement(benchmark::State& state) {
  bench_support::Loop loop;
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  // The camera stands ten units off the plane z = 0 in which all the items lie.
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& hud = engine::GameObject::CreateUI("HomeUI");
  auto& view = hud.AddComponent<HomeUIView>();
  view.mainCamera = &camera;
  view.drawerVerticalOffset = 40;
  for (int i = 0; i < kItems; ++i) {
    engine::GameObject& itemObject = engine::GameObject::Create("Furniture" + std::to_string(i));
    // The remainder picks the column and the integer division the row, centred on the origin: x
    // runs over -2.25, -0.75, 0.75 and 2.25, y over -0.5 and 0.5. Item 5 lands at (-0.75, 0.5).
    itemObject.transform().SetPosition({static_cast<float>(i % 4) * 1.5f - 2.25f, static_cast<float>(i / 4) - 0.5f, 0});
    auto& item = itemObject.AddComponent<Furniture>();
    item.drawerOffset = {0, 0.6f, 0};
    engine::GameObject& badge = engine::GameObject::CreateUI("Badge" + std::to_string(i), &hud.transform());
    view.drawersDict.emplace_back(&item, badge.rectTransform());
  }
  // One frame runs before the loop, so its work enters neither the time nor the allocation count.
  loop.Frame();
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // A new scope in each pass, read right after the call, keeps the count to what PlaceDrawers
    // itself allocates.
    testing_support::AllocationScope scope;
    view.PlaceDrawers();
    allocations += scope.Count();
    ++frames;
  }
  // A first badge still at y = 0 counts as never placed, so the camera, offsets and item 0 must be
  // chosen to give it another height.
  if (view.drawersDict.front().second->position().y == 0) state.SkipWithError("the badges were not placed");
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_HomeBadgePlacement)->Unit(benchmark::kNanosecond);

}  // namespace home_badge_bench
