// The item visuals the popups and reward windows ask for again and again once warm: a currency record
// with its bundle loaded, and a cached character card visual.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/DromakVisualProvider.h"
#include "economy/visuals/ItemCommonVisualData.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "platform/ILocalization.h"

namespace item_visuals_bench {

// Every asset loads at once as the template named after its key.
class Assets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupAsync(std::string) override { return engine::CompletedTask(); }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    return engine::Task<engine::Template>::FromResult(
        engine::Template(reference.RuntimeKey, [](engine::GameObject&) {}));
  }
  void ReleaseAsset(const AssetReference&) override {}
};

// A term per key, as a loaded terms table answers.
class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return "en"; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override {
    auto it = terms.find(key);
    return it == terms.end() ? "#" + std::string(key) + "#" : it->second;
  }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override {
    return Get(key);
  }
  void ConfigureLanguage() override {}
  std::map<std::string, std::string, std::less<>> terms{{"Main/currency.name.usd", "Dollars"}};
  engine::Event<> changed;
};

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
  engine::Task<> PreloadHeroSkinAsync(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadSkinsAsync(std::vector<std::string>) override { return engine::CompletedTask(); }
  DromakSORef skin =
      std::make_shared<DromakSO>(DromakSO{"dromak5_0", {}, engine::Sprites::Get("dromak_5"), false});
};

class Names final : public IDromakLocalizationProvider {
 public:
  std::string GetDromakNameLocalizedById(std::int32_t) override { return "Gosha"; }
};

std::shared_ptr<ItemVisualBundles> Bundles() {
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
  CurrencyVisualProvider provider(AssetReference("currencies"), std::make_shared<Assets>(),
                                  std::make_shared<Terms>(), Bundles());
  if (!provider.GetCurrencyViewData(EItemType::USD, "1").Result()) state.SkipWithError("no currency bundle");
  for (auto _ : state) {
    auto record = provider.GetCurrencyViewData(EItemType::USD, "1 500");
    benchmark::DoNotOptimize(record.Result());
  }
}
BENCHMARK(BM_ItemVisualsWarm_Currency)->Name("BM_ItemVisualsWarm/Currency")->Unit(benchmark::kMicrosecond);

// GetConcreteDromakVisualData of a character whose card visual is cached.
void BM_ItemVisualsWarm_CachedCard(benchmark::State& state) {
  auto skins = std::make_shared<Skins>();
  auto names = std::make_shared<Names>();
  std::shared_ptr<ILocalization> terms = std::make_shared<Terms>();
  DromakVisualProvider provider(engine::di::Lazy<ILocalization>([terms] { return terms; }),
                                engine::di::Lazy<IDromakBundleAggregator>([skins] { return skins; }),
                                engine::di::Lazy<IDromakTemplatesProvider>(
                                    []() -> std::shared_ptr<IDromakTemplatesProvider> { return nullptr; }),
                                engine::di::Lazy<IDromakLocalizationProvider>([names] { return names; }),
                                AssetReference("icons"), AssetReference("randoms"),
                                std::make_shared<Assets>(), nullptr, nullptr, Bundles());
  auto first = provider.GetConcreteDromakVisualData(5).Result();
  for (auto _ : state) {
    auto visual = provider.GetConcreteDromakVisualData(5);
    if (visual.Result() != first) state.SkipWithError("the card visual was not cached");
  }
}
BENCHMARK(BM_ItemVisualsWarm_CachedCard)->Name("BM_ItemVisualsWarm/CachedCard")->Unit(benchmark::kNanosecond);

}  // namespace item_visuals_bench
