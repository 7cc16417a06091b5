// A character model's step after animation (IK goals, idle blend steps, the random-idle countdown): it runs in
// every frame for every character on the board and in a fight.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/BenchSupport.h"
#include "characters/model/CharacterModelContent.h"
#include "characters/model/DromakBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/AllocationCounter.h"

namespace character_model_bench {

void BM_DromakBehaviourLateUpdate(benchmark::State& state) {
  bench_support::Loop loop;
  engine::GameObject& go = engine::GameObject::Create("Fighter");
  auto& animator = go.AddComponent<engine::Animator>();
  animator.SetController(CharacterModelContent::LoadBoardController(DROMAK_SOURCE_DIR "/data/content"));
  auto& model = go.AddComponent<DromakBehaviour>();
  for (const char* name : {"HandL", "HandR", "FootL", "FootR"})
    engine::GameObject::Create(name, &go.transform()).transform().SetLocalPosition({0.2f, 0.1f, 0.3f});
  model.leftHandIK = &go.transform().GetChild(0);
  model.rightHandIK = &go.transform().GetChild(1);
  model.leftFootIK = &go.transform().GetChild(2);
  model.rightFootIK = &go.transform().GetChild(3);
  model.isHandsIKActive = true;
  model.isLegsIKActive = true;
  model.isLeftFootIKActive = true;
  model.isRightFootIKActive = true;
  model.idleCount = 3;
  model.emotionCount = 4;
  model.Init();
  // Past the first random idle, so its one-off work is not what is timed.
  model.currentDelay = 60;
  loop.Frame();
  std::size_t allocations = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    model.LateUpdate();
    allocations += scope.Count();
    ++steps;
    if (model.currentDelay < 1) model.currentDelay = 60;
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_DromakBehaviourLateUpdate)->Unit(benchmark::kNanosecond);

}  // namespace character_model_bench
