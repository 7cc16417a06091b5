// One frame of the squad's walk to the next raid stage: five fighters of the raid's fight manager each get
// their slot's goal, their speed and their move in the world.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/raids/IRaidSquadWalk.h"
#include "features/raids/RunningState.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "startup/RaidSquadWalk.h"

namespace raid_walk_bench {

void BM_RaidWalkFrame(benchmark::State& state) {
  bench_support::Loop loop;
  engine::GameObject& root = engine::GameObject::Create("RaidFightRoot");
  FightManager& manager = FighterTemplates::AddManager(root);
  FightManager::inst = engine::Ref<FightManager>(&manager);
  root.transform().SetPosition({20, 0, 0});
  std::vector<RunningState::Walker> walkers;
  std::vector<engine::Vector2> starts;
  RaidSquadWalk walk;
  std::vector<engine::Transform*> slots;
  for (int i = 0; i < 5; ++i) {
    auto& fighter = engine::GameObject::Create("Ally", &root.transform()).AddComponent<Fighter>();
    fighter.DromakCard.ID = i + 1;
    fighter.transform().SetPosition({14.0f + static_cast<float>(i), 0, static_cast<float>(i) - 2});
    manager.fighters.push_back(&fighter);
    auto& slot = engine::GameObject::Create("Slot", &root.transform()).transform();
    slot.SetPosition({19, 0, 1.7f * static_cast<float>(i) - 3.4f});
    slots.push_back(&slot);
  }
  const std::vector<IRaidWalker*> fighters = walk.GetAllyFighters();
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    walkers.push_back({fighters[i], slots[i]});
    const engine::Vector3 world = fighters[i]->WorldPosition();
    starts.push_back({world.x - 20, world.z});
  }
  const engine::Vector3 origin = root.transform().position();
  std::size_t frame = 0;
  for (auto _ : state) {
    // Every 30 passes the squad starts over, so the passes stay a mix of far, near and arrived walkers.
    if (frame++ % 30 == 0)
      for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i].fighter->SetCurrentPosition(starts[i]);
    RunningState::WalkPass(walkers, origin, 1.0f / 60.0f);
    benchmark::DoNotOptimize(walkers.front().fighter->CurrentPosition());
  }
  if (walkers.size() != 5) state.SkipWithError("five walkers expected");
  FightManager::inst.Reset();
  engine::Object::DestroyImmediate(&root);
}
BENCHMARK(BM_RaidWalkFrame)->Unit(benchmark::kNanosecond);

}  // namespace raid_walk_bench
