// The fight camera's work in one frame of a fight: the camera framed on the shown squad places and the alive
// fighters, and the fight area grown around each fighter.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "fight/IFightSlots.h"
#include "tests/support/AllocationCounter.h"

namespace fight_camera_bench {

// Five shown squad places.
class Slots final : public IAllySlotsController {
 public:
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override { return shown; }
  engine::Event<std::int32_t>& OnSwapClicked() override { return swapClicked; }
  std::int32_t SlotCount() const override { return 0; }
  bool TryGetNearestSlotIndex(engine::Vector3, std::int32_t& index) const override {
    index = -1;
    return false;
  }
  void SetState(std::int32_t, EAllySlotState) override {}
  engine::Event<std::int32_t> swapClicked;
  engine::Transform* GetSlotTransform(std::int32_t) override { return nullptr; }
  bool TryGetSlotIndexById(std::int32_t, std::int32_t&) const override { return false; }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void SetDragHighlight(bool, const DromakCard*, const std::vector<DromakCard>&) override {}
  void HideAll() override {}
  void Clear() override {}
  void ReleaseSlotTemplates() override {}
  std::vector<engine::Transform*> shown;
};

// A fight scene of ten fighters in two columns of five and five shown squad places, the camera turned as a
// fight camera is, after one frame of 16 ms.
class CameraScene {
 public:
  CameraScene() {
    auto& root = engine::GameObject::Create("FightSceneRoot");
    manager = &FighterTemplates::AddManager(root);
    manager->Construct(engine::di::Optional<IAllySlotsController>(slots), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                       {}, {}, {});
    auto& parent = engine::GameObject::Create("FightCameraParent", &root.transform());
    camera = &engine::GameObject::Create("FightCamera", &parent.transform()).AddComponent<engine::Camera>();
    camera->transform().SetEulerAngles({40, 20, 0});
    camera->SetAspect(9.0f / 16.0f);
    manager->fightCameraParent = &parent.transform();
    manager->fightCamera = camera;
    for (int i = 0; i < 5; ++i) {
      auto& slot = engine::GameObject::Create("Slot", &root.transform());
      slot.transform().SetPosition({-1, 0, 3.4f - 1.7f * static_cast<float>(i)});
      slots->shown.push_back(&slot.transform());
    }
    for (int i = 0; i < 10; ++i) {
      auto& object = engine::GameObject::Create("Fighter", &root.transform());
      object.transform().SetPosition({i < 5 ? 0.5f : 4.0f, 0, 3.4f - 1.7f * static_cast<float>(i % 5)});
      auto& fighter = object.AddComponent<Fighter>();
      auto& capsule = object.AddComponent<engine::CapsuleCollider>();
      capsule.radius = 0.35f;
      fighter.trigger = &capsule;
      manager->fighters.push_back(&fighter);
    }
    FightData data;
    data.mobData.type = EFightType::Pvp;
    manager->Init(data);
    loop.Frame();
  }

  bench_support::Loop loop;
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  FightManager* manager = nullptr;
  engine::Camera* camera = nullptr;
};

// The framing of one frame: the camera moved and sized to the five places and the ten fighters. Counts the
// heap allocations per frame.
void BM_FightCameraFrame(benchmark::State& state) {
  CameraScene scene;
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    scene.manager->AdjustCamera();
    allocations += scope.Count();
    ++frames;
  }
  benchmark::DoNotOptimize(scene.camera->orthographicSize);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FightCameraFrame)->Unit(benchmark::kNanosecond);

// The fight area's growth in one frame: once around each of the ten fighters' colliders, as the manager's
// tick does before each fighter's own.
void BM_FightAreaGrowthFrame(benchmark::State& state) {
  CameraScene scene;
  for (auto _ : state)
    for (Fighter* fighter : scene.manager->fighters) scene.manager->AdjustFightArea(*fighter);
  benchmark::DoNotOptimize(scene.manager->topLeft);
}
BENCHMARK(BM_FightAreaGrowthFrame)->Unit(benchmark::kNanosecond);

}  // namespace fight_camera_bench
