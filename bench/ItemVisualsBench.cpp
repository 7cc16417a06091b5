// The item visuals the popups and reward windows ask for again and again once warm: a currency record
// with its bundle loaded, and a cached character card visual.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakLocalizationProvider.h"
#include "tests/support/DromakNamesStub.h"
#include "characters/IDromakTemplatesProvider.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/DromakVisualProvider.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "ui/items/ItemCommonVisualData.h"

namespace item_visuals_bench {

// The dollars' name, the other keys as a loaded terms table answers a key it lacks.
std::shared_ptr<bench_support::Terms> DollarTerms() {
  auto terms = std::make_shared<bench_support::Terms>();
  // The table holds this single term, so a look-up of any other currency's name takes the path of
  // a missing key.
  terms->terms.emplace("Main/currency.name.usd", "Dollars");
  return terms;
}

// Answers every skin request, whatever the id, with the same record in a task that is already
// complete. The card provider therefore never waits here, and no loading time enters the
// measurement.
class Skins final : public IDromakBundleAggregator {
 public:
  engine::Task<DromakSORef> GetDromakSkin(std::string) override {
    return engine::Task<DromakSORef>::FromResult(skin);
  }
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t, std::int32_t) override {
    return engine::Task<DromakSORef>::FromResult(skin);
  }
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t) override {
    return engine::Task<DromakSORef>::FromResult(skin);
  }
  bool IsSkinAvailable(const std::string&) const override { return false; }
  // The list is returned by reference, so it has to be a member that lives as long as this object;
  // a local vector would leave the caller with a dangling reference.
  const std::vector<std::string>& SkinsPlayerAlreadyNeed() const override { return noSkins_; }
  engine::Task<> PreloadHeroSkinAsync(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadSkinsAsync(std::vector<std::string>) override { return engine::CompletedTask(); }
  // Each answer copies the shared pointer, not the record, so all callers hold one and the same
  // DromakSO.
  DromakSORef skin =
      std::make_shared<DromakSO>(DromakSO{"dromak5_0", {}, engine::Sprites::Get("dromak_5"), false});
  std::vector<std::string> noSkins_;
};

// Overrides the one name look-up with a fixed answer for every id and leaves the rest to the stub.
class Names final : public testing_support::DromakNamesStub {
 public:
  std::string GetDromakNameLocalizedById(std::int32_t) override { return "Gosha"; }
};

std::shared_ptr<ItemVisualBundles> Bundles() {
  // Dollars carry three icons where the others have one, because the currency benchmark measures
  // the copying of those three. Taking one away would change what its time means.
  return ItemVisualBundles::Parse(R"({"bundles": [
    {"name": "currencies", "kind": "CurrencyIconBundle", "presets": [
      {"type": "RUB", "icons": [{"size": "Default", "sprite": "icon_rub"}]},
      {"type": "Seeds", "icons": [{"size": "Default", "sprite": "icon_seeds"}]},
      {"type": "USD", "icons": [{"size": "Default", "sprite": "icon_usd"}, {"size": "TextSymbolSize", "sprite": "icon_usd_text"},
                                {"size": "TextSymbolSizeColored", "sprite": "icon_usd_text_colored"}]}]}]})",
                                  "bench");
}

// GetCurrencyViewData of dollars with an amount text, the bundle already loaded: a name look-up, a copy of
// three icons and the record.
void BM_ItemVisualsWarm_Currency(benchmark::State& state) {
  // The provider gets a terms table and bundles of its own, so nothing is warm until the call
  // below.
  CurrencyVisualProvider provider(AssetReference("currencies"),
                                  std::make_shared<bench_support::InstantAssets>(), DollarTerms(), Bundles());
  // This first request loads the bundle outside the measured loop. Its result is read with no
  // frame run in between, so the assets have to answer at once. An empty result marks the
  // benchmark as failed, and the loop then makes no pass.
  if (!provider.GetCurrencyViewData(EItemType::USD, "1").Result()) state.SkipWithError("no currency bundle");
  for (auto _ : state) {
    // The amount text differs from the one in the warm-up call, so the loop does not repeat that
    // exact request.
    auto record = provider.GetCurrencyViewData(EItemType::USD, "1 500");
    benchmark::DoNotOptimize(record.Result());
  }
}
BENCHMARK(BM_ItemVisualsWarm_Currency)->Name("BM_ItemVisualsWarm/Currency")->Unit(benchmark::kMicrosecond);

// GetConcreteDromakVisualData of a character whose card visual is cached.
void BM_ItemVisualsWarm_CachedCard(benchmark::State& state) {
  auto skins = std::make_shared<Skins>();
  auto names = std::make_shared<Names>();
  // Held as the interface type, so that the lambda below returns the very pointer type its Lazy is
  // declared for. The lambdas capture by copy and so share ownership of these objects with the
  // provider.
  std::shared_ptr<ILocalization> terms = DollarTerms();
  // The templates resolve to null and two further collaborators are passed as null, so the request
  // for character 5 has to get by without them. A change that makes this path use one of them must
  // supply a stub here.
  DromakVisualProvider provider(engine::di::Lazy<ILocalization>([terms] { return terms; }),
                                engine::di::Lazy<IDromakBundleAggregator>([skins] { return skins; }),
                                engine::di::Lazy<IDromakTemplatesProvider>(
                                    []() -> std::shared_ptr<IDromakTemplatesProvider> { return nullptr; }),
                                engine::di::Lazy<IDromakLocalizationProvider>([names] { return names; }),
                                AssetReference("icons"), AssetReference("randoms"),
                                std::make_shared<bench_support::InstantAssets>(), nullptr, nullptr,
                                Bundles());
  // The first request builds the visual outside the loop. The copy kept here is what each later
  // answer is compared with.
  auto first = provider.GetConcreteDromakVisualData(5).Result();
  for (auto _ : state) {
    auto visual = provider.GetConcreteDromakVisualData(5);
    // The same id must give back the first answer itself; this is what shows that the loop
    // measures the cache and not a rebuild. The comparison is part of the measured time.
    if (visual.Result() != first) state.SkipWithError("the card visual was not cached");
  }
}
// Reported in nanoseconds, where the currency benchmark uses microseconds: compare the units
// before the numbers.
BENCHMARK(BM_ItemVisualsWarm_CachedCard)->Name("BM_ItemVisualsWarm/CachedCard")->Unit(benchmark::kNanosecond);

}  // namespace item_visuals_bench
