// The board camera's late tick while it follows the walking hero and the player touches nothing: it runs
// in every frame of play on the board.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/BenchSupport.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "tests/support/AllocationCounter.h"
#include "worldmap/camera/BoardCameraRig.h"
#include "worldmap/camera/ECameraState.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/IBoardCameraHero.h"

namespace board_camera_bench {

// A hero walking to and fro along the bottom of the ring at half the camera's following speed.
class WalkingHero final : public IBoardCameraHero {
 public:
  engine::Vector3 at{0, 0, -3};
  float step = 3.0f / 60;
  void Walk() {
    at.x += step;
    if (at.x > 3 || at.x < -3) step = -step;
  }
  engine::Vector3 CameraTargetPosition() const override { return at; }
  bool IsWalking() const override { return true; }
};

void BM_BoardCameraLateTick(benchmark::State& state) {
  bench_support::Loop loop;
  engine::Input::Reset();
  GameCamera& camera = BoardCameraRig::Build(BoardCameraSettings{});
  WalkingHero hero;
  camera.SetHero(&hero);
  camera.Init();
  camera.TeleportToHero();
  camera.ShouldFollowHero();
  for (int i = 0; i < 120; ++i) {
    hero.Walk();
    camera.LateTick();
  }
  std::size_t allocations = 0;
  std::int64_t ticks = 0;
  for (auto _ : state) {
    hero.Walk();
    testing_support::AllocationScope scope;
    camera.LateTick();
    allocations += scope.Count();
    ++ticks;
  }
  if (camera.State() != ECameraState::FollowingHero) state.SkipWithError("the camera stopped following");
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
}
BENCHMARK(BM_BoardCameraLateTick)->Unit(benchmark::kNanosecond);

}  // namespace board_camera_bench
