// The world map's route search over a road graph of the size a full map reaches, and a frame of the open map.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Application.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapPathfinding.h"
#include "worldmap/globalmap/GlobalMapScene.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/globalmap/GlobalMapViews.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

namespace global_map_bench {

// 64 vertices on an 8 by 8 grid with two-way roads to their right and lower neighbours, and a search from
// one corner to the opposite one, which settles every vertex. Target: under 50 µs.
void BM_GlobalMapShortestWay(benchmark::State& state) {
  bench_support::Loop loop;
  constexpr int side = 8;
  std::vector<engine::Ref<GlobalMapVertex>> all;
  std::vector<GlobalMapVertex*> grid;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      engine::GameObject& object = engine::GameObject::Create("vertex");
      // A slight skew keeps the routes unequal, as roads on a drawn map are.
      object.transform().SetPosition({x + 0.1f * std::sin(static_cast<float>(y)), 0, static_cast<float>(y)});
      grid.push_back(&object.AddComponent<GlobalMapVertex>());
      all.emplace_back(*grid.back());
    }
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      GlobalMapVertex& v = *grid[y * side + x];
      if (x + 1 < side) {
        v._neighbors.emplace_back(*grid[y * side + x + 1]);
        grid[y * side + x + 1]->_neighbors.emplace_back(v);
      }
      if (y + 1 < side) {
        v._neighbors.emplace_back(*grid[(y + 1) * side + x]);
        grid[(y + 1) * side + x]->_neighbors.emplace_back(v);
      }
    }
  loop.Frame();
  for (auto _ : state) {
    auto route = GlobalMapPathfinding::FindShortestWay(grid.front(), grid.back(), all);
    benchmark::DoNotOptimize(route);
  }
  state.SetLabel("64 vertices, corner to corner");
}
BENCHMARK(BM_GlobalMapShortestWay)->Unit(benchmark::kMicrosecond);

// One frame of the open world map at rest: the map camera's tick, the five pins placed and scaled at their
// districts' screen points, and the hero marker. Target: under 5 µs.
void BM_WorldMapOpenFrame(benchmark::State& state) {
  bench_support::Loop loop;
  // The pins read their banners from the shipped content.
  const std::string previousAppData = engine::Application::AppDataPath();
  engine::Application::Testing::SetAppDataPath(std::string(DROMAK_SOURCE_DIR) + "/data");
  engine::Screen::SetSize(540, 960);
  GlobalMapLayout layout;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "area_" + std::to_string(i);
    layout.areas.push_back(name);
    layout.vertices.push_back({name, {-6.0f + 3.0f * static_cast<float>(i), i % 2 == 0 ? -2.0f : 2.0f}});
    if (i > 0) layout.roads.emplace_back("area_" + std::to_string(i - 1), name);
  }
  GlobalMapManager& map = GlobalMapScene::Build(layout, 3);
  map.Init();
  GlobalMapUI& screen = *engine::Instantiate(GlobalMapViews::MakeScreen()).GetComponent<GlobalMapUI>();
  screen.Init();
  map.Root()->SetActive(true);
  screen.Draw(true);
  for (int i = 0; i < 10; ++i) loop.Frame();
  if (screen.AreaDrawers().size() != 5) state.SkipWithError("the pins were not drawn");
  for (auto _ : state) loop.Frame();
  state.SetLabel("5 pins");
  engine::Screen::Reset();
  engine::Application::Testing::SetAppDataPath(previousAppData);
}
BENCHMARK(BM_WorldMapOpenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace global_map_bench
