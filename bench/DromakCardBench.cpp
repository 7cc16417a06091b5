// One draw of a shards-mode card with four abilities whose drawers come from the card's pool, the portrait
// loaded at once and the shards strip drawn (target under 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/DromakSO.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/shards/StarContainerView.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/DromakCardDrawerParts.h"
#include "ui/drawers/MDrawer.h"

namespace dromak_card_bench {

// Answers with tasks that are already completed, so a draw has no pending load to wait for.
class BenchPortraits final : public IDromakCardPortraitProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(portrait);
  }
  // A null skin is a completed answer too: the card has a portrait but no skin object.
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
  // Looked up once at construction; every request then shares this sprite.
  std::shared_ptr<engine::Sprite> portrait = engine::Sprites::Get("portrait_7");
};

void BM_DromakCardDraw(benchmark::State& state) {
  bench_support::Loop loop;
  engine::di::Container container;
  // The binding has to be in place before ResolveNonLazy builds the container's eager objects.
  container.Bind<IDromakCardPortraitProvider>().To<BenchPortraits>().AsSingle();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto db = std::make_shared<VezaDB>();
  db->colors = {{VezaDB::LIGHT, {1, 1, 1, 1}}, {"epic", {0.6f, 0.2f, 0.9f, 1}}};
  const std::vector<EDromakAbilityType> types = {EDromakAbilityType::Berserk, EDromakAbilityType::BuffArmor,
                                                 EDromakAbilityType::HealTarget,
                                                 static_cast<EDromakAbilityType>(4)};
  auto info = std::make_shared<DromakInfoData>(7, ERarity::Epic, std::vector<std::string>{});
  // Adds a visual and an ability for each type in the same order, so index i means the same type
  // in both lists. The ability values come out as 1, 4, 7 and 10.
  for (std::size_t i = 0; i < types.size(); ++i) {
    db->abilityVisuals.push_back({engine::Sprites::Get(engine::Enum::ToString(types[i])), {1, 0.5f, 0, 1}});
    info->abilities.emplace_back(types[i], static_cast<std::int32_t>(i * 3 + 1));
  }
  // Published only once colours and visuals are filled in, and before the card is made or drawn.
  VezaDB::TryInit(db);

  auto& drawer = testing_support::MakeCardDrawer();
  engine::GameObject& root = drawer.gameObject();
  // Kept inactive while children are added and pointers wired, so nothing under the root is active
  // in the hierarchy with half of its fields set.
  root.SetActive(false);
  drawer.powerText = &engine::GameObject::CreateUI("Power", &root.transform()).AddComponent<engine::ui::Text>();
  auto& strip =
      engine::GameObject::CreateUI("Shards", &root.transform()).AddComponent<DromakShardsCardView>();
  auto& stars = engine::GameObject::CreateUI("Stars", &strip.transform()).AddComponent<StarContainerView>();
  // Five stars of four segments each, twenty segment objects in all, give the strip a full set of
  // parts to update.
  for (int s = 0; s < 5; ++s) {
    auto& star = engine::GameObject::CreateUI("Star", &stars.transform()).AddComponent<StarView>();
    for (int g = 0; g < 4; ++g)
      star._segments.emplace_back(&engine::GameObject::CreateUI("Seg", &star.transform()));
    stars._stars.emplace_back(&star);
  }
  strip._starContainer = &stars;
  strip._progressRoot = &engine::GameObject::CreateUI("Progress", &strip.transform());
  strip._progressText =
      &engine::GameObject::CreateUI("Text", &strip.transform()).AddComponent<engine::ui::Text>();
  // The strip is attached last, after its own container, progress root and text are set.
  drawer._shardsView = &strip;
  root.SetActive(true);

  DromakCardDrawerData data;
  data.DromakCard.ID = 7;
  data.DromakCard.level = 7;
  data.DromakCard.rank = 3;
  // The info was created with id 7, the same as the card's ID, and carries the four abilities
  // built above.
  data.DromakCard.SetDromakInfo(info);
  data.coloredAbilities = false;
  // Describes the same rank 3 as the card, two segments into it and below the maximum of 6, so the
  // progress is partial rather than empty or complete.
  DromakRankProgress progress;
  progress.IsUnlocked = true;
  progress.Rank = 3;
  progress.RankSegment = 2;
  progress.MaxRank = 6;
  progress.StepCost = 40;
  data.RankProgress = progress;
  // One draw and one frame run untimed, so first-use work such as creating ability drawers stays
  // out of the result. The timed draws then repeat the same data on a card already shown.
  drawer.Draw(data);
  loop.Frame();
  for (auto _ : state) {
    drawer.Draw(data);
    benchmark::DoNotOptimize(drawer.AbilityDrawers().size());
  }
  // The container lives until the timed draws are over, since it owns the bindings made for the
  // card.
  container.Dispose();
}
BENCHMARK(BM_DromakCardDraw)->Unit(benchmark::kMicrosecond);

}  // namespace dromak_card_bench
