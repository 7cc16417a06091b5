// The fight screen in a running fight: its late update, which spawns the ability banners due and follows
// twenty floating texts over their fighters through the fight camera.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "characters/DromakAbilitySO.h"
#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "fight/presentation/FightUIView.h"
#include "fight/presentation/FightUIViews.h"
#include "startup/StartupScenes.h"

namespace fight_hud_bench {

constexpr std::size_t kLiveTexts = 20;
constexpr std::size_t kWaitingBannersPerSide = 2;

// Calls a component's late update outside the frame loop, so one call is timed alone: the member is named
// through a class derived from the component base, which the language allows, and dispatched virtually.
struct LateUpdateCall : engine::Component {
  static void On(engine::Component& component) { (component.*(&LateUpdateCall::LateUpdate))(); }
};

// The shipped fight scene's manager and camera rig with five fighters a side, and the shipped fight screen
// drawn for an attack, after one frame of 16 ms.
class HudScene {
 public:
  HudScene() {
    auto& root = engine::GameObject::Create("FightSceneRoot");
    manager = &FighterTemplates::AddManager(root);
    manager->Construct({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    StartupScenes::AddFightCameraRig(root, *manager);
    manager->fightCamera->SetAspect(9.0f / 16.0f);
    for (int i = 0; i < 10; ++i) {
      auto& object = engine::GameObject::Create("Fighter", &root.transform());
      const bool enemy = i >= 5;
      object.transform().SetPosition({enemy ? 5.0f : -1.0f, 0, 3.4f - 1.7f * static_cast<float>(i % 5)});
      auto& fighter = object.AddComponent<Fighter>();
      fighter.isEnemy = enemy;
      fighters.push_back(&fighter);
    }
    view = engine::InstantiateTemplate<FightUIView>(container, FightUIViews::MakeScreen());
    view->Init();
    view->gameObject().SetActive(true);
    view->SelectHudLayout(EFightType::Attack);
    // As in a started fight: the card strip is put away.
    view->gangMemberDrawerScrollParent->SetActive(false);
    loop.Frame();
  }

  // Back to twenty live texts and two casts waiting a side.
  void TopUp() {
    while (view->FightEventTexts().size() < kLiveTexts)
      view->ShowCritText(&fighters[next++ % fighters.size()]->transform());
    for (Fighter* caster : {fighters.front(), fighters.back()})
      while (view->WaitingBanners(caster->isEnemy) < kWaitingBannersPerSide) view->ShowAbilityBanner(caster, ability);
  }

  bench_support::Loop loop;
  engine::di::Container container;
  FightManager* manager = nullptr;
  std::vector<Fighter*> fighters;
  FightUIView* view = nullptr;
  std::shared_ptr<const DromakAbilitySO> ability = std::make_shared<DromakAbilitySO>(EDromakAbilityType::Berserk);
  std::size_t next = 0;
};

// One late update of the screen: the due banner of each side spawned (one in 25 frames, 0.4 s apart) and the
// twenty texts aged and moved to their fighters' screen points. The frames between the calls, with the rest
// of the screen's work (animators, tweens, layout), are not timed.
void BM_FightHudLateUpdate(benchmark::State& state) {
  HudScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.loop.Frame();
    scene.TopUp();
    state.ResumeTiming();
    LateUpdateCall::On(*scene.view);
  }
  benchmark::DoNotOptimize(scene.view->FightEventTexts().size());
}
BENCHMARK(BM_FightHudLateUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace fight_hud_bench
