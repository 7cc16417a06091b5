/*
 * Measures traffic at two levels: whole engine frames with vehicles on several routes, and single
 * position lookups in one route's spline cache. Both benchmarks build their routes with the same
 * helper, which ties a spline and its route points to one scene object. The loop object is created
 * first in each, before any scene object.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSplineCache.h"
#include "worldmap/scene/TrafficVehicleController.h"

namespace traffic_bench {

using engine::Vector3;

// A bent route of about 40 units with a slow point, a pause point and a plain one.
TrafficRoute& BenchRoute(int index) {
  auto& object = engine::GameObject::Create("Route" + std::to_string(index));
  // Routes lie side by side, 5 units apart along z: index 3 sits at z = 15.
  object.transform().SetPosition({0, 0, static_cast<float>(index) * 5});
  auto& spline = object.AddComponent<engine::SplineContainer>();
  spline.splines = {engine::Spline::FromPoints({{0, 0, 0}, {10, 0, 4}, {20, 0, 0}, {30, 0, 4}, {40, 0, 0}})};
  auto& route = object.AddComponent<TrafficRoute>();
  route.splineContainer = &spline;
  const float xs[] = {0, 12, 24, 36};
  for (int i = 0; i < 4; ++i) {
    auto& p = engine::GameObject::Create("Point", &object.transform());
    // Dividing by 40 turns the x values into spline parameters 0, 0.3, 0.6 and 0.9.
    p.transform().SetPosition(spline.EvaluatePosition(xs[i] / 40));
    auto& point = p.AddComponent<TrafficPoint>();
    // Point 1 halves the speed and point 2 pauses for 2; points 0 and 3 keep the neutral values.
    point.moveSpeedMultiplier = i == 1 ? 0.5f : 1;
    point.pauseTime = i == 2 ? 2 : 0;
    route.routePoints.emplace_back(&point);
  }
  return route;
}

void BM_TrafficFrame(benchmark::State& state) {
  bench_support::Loop loop;
  for (int r = 0; r < 4; ++r) {
    TrafficRoute& route = BenchRoute(r);
    for (int v = 0; v < 10; ++v) {
      auto& vehicle = engine::GameObject::Create("Vehicle", &route.transform());
      // Four routes of ten make 40 vehicles; the second argument runs 0, 12, up to 108, so no two
      // on a route start alike.
      vehicle.AddComponent<TrafficVehicleController>().Initialize(route, static_cast<float>(v) * 12, 0, false);
    }
  }
  // These 120 frames go untimed, which keeps the start of the vehicles out of the result.
  for (int i = 0; i < 120; ++i) loop.Frame();
  for (auto _ : state) loop.Frame();
}
BENCHMARK(BM_TrafficFrame);

void BM_SplineCacheSample(benchmark::State& state) {
  bench_support::Loop loop;
  TrafficRoute& route = BenchRoute(0);
  // Fetched before the loop, so obtaining the cache is not part of a sample's time.
  const TrafficSplineCache& cache = *route.GetSplineCache();
  float t = 0;
  for (auto _ : state) {
    t += 0.0137f;
    // Subtracting 1 keeps the remainder: step 73 reaches about 1.0001 and wraps to about 0.0001,
    // so each lap samples slightly shifted points.
    if (t > 1) t -= 1;
    benchmark::DoNotOptimize(cache.EvaluatePosition(t));
  }
}
BENCHMARK(BM_SplineCacheSample);

}  // namespace traffic_bench
