// Item grids and lists as the reward windows redraw them: a grid shown again with the same count makes no
// scene object, and the common records of a list of currency containers with the bundle loaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/RewardContainer.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "economy/visuals/ItemVisualProvider.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "ui/items/ItemCommonVisualData.h"

namespace item_views_bench {

using bench_support::Loop;

// Counts the transform itself plus its whole subtree by recursion: a leaf gives 1, a root with two
// leaves gives 3.
int CountObjects(const engine::Transform& transform) {
  int count = 1;
  for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(transform.GetChild(i));
  return count;
}

// Builds a list of rouble records whose amount texts rise by 100: a count of 30 gives "0" up to
// "2900". A count of 0 gives an empty list, not null.
std::shared_ptr<const ItemCommonVisualDataList> Records(int count) {
  // One icon map is shared by all the records of a list, so a longer list adds records but no
  // further maps.
  auto icons = std::make_shared<const IconMap>(IconMap{{EItemSize::Default, engine::Sprites::Get("icon_rub")}});
  ItemCommonVisualDataList list;
  for (int i = 0; i < count; ++i)
    list.push_back(std::make_shared<const ItemCommonVisualData>("Roubles", std::to_string(100 * i), icons, EItemType::RUB));
  return std::make_shared<const ItemCommonVisualDataList>(std::move(list));
}

// Show of a 30-tile grid that showed 30 tiles before: every tile redrawn from the pool; the counter
// "objects_created" must stay 0.
void BM_ComplexItemViewReshow(benchmark::State& state) {
  // Declared first and so destroyed last: the loop outlives the lists and the pointers into the
  // scene used below.
  Loop loop;
  engine::GameObject& root = engine::Instantiate(ItemViewTemplates::MakeGrid());
  ComplexItemView* grid = root.GetComponentInChildren<ComplexItemView>(true);
  // Two lists of equal length but separate records. Showing them in turn hands the grid a
  // different list each time, so a reshow is never a repeat of the list already on display.
  const auto first = Records(30);
  const auto second = Records(30);
  // The first Show comes before the objects are counted, so the tiles it makes belong to the
  // starting count and not to the reshows.
  grid->Show(first);
  const int before = CountObjects(root.transform());
  bool flip = false;
  for (auto _ : state) {
    // The flag is turned before it is read: the first pass shows the second list, because the
    // first is already in the grid, and the next pass goes back to the first.
    grid->Show((flip = !flip) ? second : first);
  }
  // Both counts are taken outside the loop, so walking the tree costs no measured time. The result
  // is the growth of the whole tree under the root, and it must be 0.
  const int created = CountObjects(root.transform()) - before;
  state.counters["objects_created"] = created;
  if (created != 0) state.SkipWithError("a reshow created scene objects");
}
BENCHMARK(BM_ComplexItemViewReshow)->Unit(benchmark::kMicrosecond);

// CreateVisualList of 20 currency containers, the currency bundle loaded: one routed, typed record each.
void BM_CreateVisualList_Currencies(benchmark::State& state) {
  // The presets cover exactly the two types the rewards below use. A further currency in the
  // rewards needs a preset here as well.
  auto bundles = ItemVisualBundles::Parse(R"({"bundles": [
    {"name": "currencies", "kind": "CurrencyIconBundle", "presets": [
      {"type": "RUB", "icons": [{"size": "Default", "sprite": "icon_rub"}, {"size": "TextSymbolSize", "sprite": "icon_rub_text"}]},
      {"type": "USD", "icons": [{"size": "Default", "sprite": "icon_usd"}, {"size": "TextSymbolSize", "sprite": "icon_usd_text"}]}]}]})",
                                          "bench");
  auto currencies = std::make_shared<CurrencyVisualProvider>(
      AssetReference("currencies"), std::make_shared<bench_support::InstantAssets>(),
      std::make_shared<bench_support::Terms>(), bundles);
  // Only the currency provider and the terms are given. The other collaborators are null, so the
  // reward list has to keep to currencies.
  ItemVisualProvider provider(currencies, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              std::make_shared<bench_support::Terms>(), nullptr);
  std::vector<IItemVisualProvider::RewardRef> rewards;
  // Even indices are roubles and odd ones dollars, ten of each, with the index as the amount: r0
  // is 0 roubles, r1 is 1 dollar.
  for (int i = 0; i < 20; ++i)
    rewards.push_back(std::make_shared<RewardContainer>("r" + std::to_string(i), std::nullopt,
                                                        i % 2 ? EItemType::USD : EItemType::RUB, std::nullopt, i, i, 0,
                                                        "", ""));
  // This untimed call brings the bundle in, so the loop measures only the warm path.
  auto warm = provider.CreateVisualList(rewards);
  // Completion is tested first, and the short circuit keeps Result() from being read on an
  // unfinished task. After SkipWithError the function goes on, but the loop below makes no pass.
  if (!warm.IsCompleted() || warm.Result()->Items->size() != 20) state.SkipWithError("the bundle did not load");
  for (auto _ : state) {
    auto list = provider.CreateVisualList(rewards);
    // Reading the result through DoNotOptimize keeps the compiler from dropping the list as
    // unused.
    benchmark::DoNotOptimize(list.Result());
  }
}
// The given name replaces the function's own in reports, and it is the one a benchmark filter has
// to match.
BENCHMARK(BM_CreateVisualList_Currencies)->Name("BM_CreateVisualList/Currencies20")->Unit(benchmark::kMicrosecond);

}  // namespace item_views_bench
