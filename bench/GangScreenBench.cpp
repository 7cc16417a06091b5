// One redraw of the shards gang screen with 30 owned and 10 summonable cards from warm pools: no drawer is
// made (target under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "characters/DromakCard.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/gang/GangScreen.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/ShardsControllerStub.h"

namespace gang_screen_bench {

class Friendly final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return list; }
  // Null until the benchmark assigns it, which has to happen before the screen asks for the
  // characters.
  std::shared_ptr<const DromakTemplateList> list;
};

// The first 30 characters are owned, the others can be summoned.
class Shards final : public testing_support::ShardsControllerStub {
 public:
  DromakRankProgress GetRankProgress(std::int32_t id) const override {
    DromakRankProgress progress;
    // The bound 30 must match the one in the benchmark's setup loop, which gives cards to the same
    // ids. Id 29 is unlocked with no upgrade, and id 30 is locked but can be upgraded, which makes
    // it summonable.
    progress.IsUnlocked = id < 30;
    progress.Rank = 1;
    progress.MaxRank = 5;
    progress.CanUpgrade = !progress.IsUnlocked;
    return progress;
  }
};

void BM_GangScreenRedraw(benchmark::State& state) {
  // Declared first and so destroyed last, after the container and the objects it holds.
  bench_support::Loop loop;
  engine::di::Container container;
  auto roster = std::make_shared<testing_support::DromaksStorageStub>();
  auto templates = std::make_shared<Friendly>();
  DromakTemplateList list;
  for (std::int32_t id = 0; id < 40; ++id) {
    // All 40 characters get a template, and the first 30 also get a card that points at the same
    // info object. Id 17, for example, has rarity value 1, level 4 and rank 3.
    auto info = std::make_shared<DromakInfoData>(id, static_cast<ERarity>(id % 4), std::vector<std::string>{});
    list.push_back(info);
    if (id >= 30) continue;
    DromakCard card;
    card.ID = id;
    card.level = 1 + id % 7;
    card.rank = 1 + id % 3;
    card.SetDromakInfo(info);
    roster->cards.push_back(card);
  }
  templates->list = std::make_shared<const DromakTemplateList>(list);
  // The bindings are complete before ResolveNonLazy and before the container instantiates the
  // screen, which takes its services from them.
  container.Bind<IDromaksStorage>().FromInstance(roster);
  container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
  container.Bind<IShardsController>().To<Shards>().AsSingle();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  // The templates are registered first, because the screen is then looked up by name.
  DromakCardViews::Register();
  RegisterGangScreenTemplates();
  auto* screen =
      container.InstantiateTemplate<GangScreen_Shards>(engine::Templates::Get(GangScreen_Shards::TemplateName));
  screen->PrewarmPools();
  // Frames run here, outside the timed loop, so that setup work left to later frames is not
  // measured.
  for (int i = 0; i < 20; ++i) loop.Frame();
  // The first redraw takes the drawers out of the pool; later ones reuse them.
  screen->Draw();
  loop.Frame();
  const std::size_t drawers = screen->Drawers().size();
  for (auto _ : state) {
    engine::Task<> redraw = screen->DrawAsync();
    // No frame runs inside the loop, so a redraw that suspended would stay unfinished and the time
    // would cover just a part of it. SkipWithError does not leave the loop by itself, hence the
    // break.
    if (!redraw.IsCompleted()) {
      state.SkipWithError("a redraw waited for a frame");
      break;
    }
  }
  // The count must still be the one from the first redraw, and must be 40: 30 owned plus 10
  // summonable. A screen that drew too few cards would otherwise give a flattering time.
  if (screen->Drawers().size() != drawers || drawers != 40) state.SkipWithError("the drawers changed");
  container.Dispose();
}
BENCHMARK(BM_GangScreenRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace gang_screen_bench
