// Item grids and lists as the reward windows redraw them: a grid shown again with the same count makes no
// scene object, and the common records of a list of currency containers with the bundle loaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/rewards/RewardContainer.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/ItemCommonVisualData.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "economy/visuals/ItemVisualProvider.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/TimeSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "platform/ILocalization.h"

namespace item_views_bench {

struct Loop {
  std::shared_ptr<engine::VirtualTimeSource> source = std::make_shared<engine::VirtualTimeSource>();
  std::unique_ptr<engine::Player> player;
  Loop() {
    engine::TimeSource::Set(source);
    player = std::make_unique<engine::Player>();
    player->Boot();
    Frame();
  }
  ~Loop() {
    player.reset();
    engine::TimeSource::ResetToReal();
  }
  void Frame() {
    source->Advance(engine::TimeSpan::FromMilliseconds(16));
    player->RunFrame();
  }
};

int CountObjects(const engine::Transform& transform) {
  int count = 1;
  for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(transform.GetChild(i));
  return count;
}

std::shared_ptr<const ItemCommonVisualDataList> Records(int count) {
  auto icons = std::make_shared<const IconMap>(IconMap{{EItemSize::Default, engine::Sprites::Get("icon_rub")}});
  ItemCommonVisualDataList list;
  for (int i = 0; i < count; ++i)
    list.push_back(std::make_shared<const ItemCommonVisualData>("Roubles", std::to_string(100 * i), icons, EItemType::RUB));
  return std::make_shared<const ItemCommonVisualDataList>(std::move(list));
}

// Show of a 30-tile grid that showed 30 tiles before: every tile redrawn from the pool; the counter
// "objects_created" must stay 0.
void BM_ComplexItemViewReshow(benchmark::State& state) {
  Loop loop;
  engine::GameObject& root = engine::Instantiate(ItemViewTemplates::MakeGrid());
  ComplexItemView* grid = root.GetComponentInChildren<ComplexItemView>(true);
  const auto first = Records(30);
  const auto second = Records(30);
  grid->Show(first);
  const int before = CountObjects(root.transform());
  bool flip = false;
  for (auto _ : state) {
    grid->Show((flip = !flip) ? second : first);
  }
  const int created = CountObjects(root.transform()) - before;
  state.counters["objects_created"] = created;
  if (created != 0) state.SkipWithError("a reshow created scene objects");
}
BENCHMARK(BM_ComplexItemViewReshow)->Unit(benchmark::kMicrosecond);

class Assets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupAsync(std::string) override { return engine::CompletedTask(); }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    return engine::Task<engine::Template>::FromResult(engine::Template(reference.RuntimeKey, [](engine::GameObject&) {}));
  }
  void ReleaseAsset(const AssetReference&) override {}
};

class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return "en"; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override { return std::string(key); }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}
  engine::Event<> changed;
};

// CreateVisualList of 20 currency containers, the currency bundle loaded: one routed, typed record each.
void BM_CreateVisualList_Currencies(benchmark::State& state) {
  auto bundles = ItemVisualBundles::Parse(R"({"bundles": [
    {"name": "currencies", "kind": "CurrencyIconBundle", "presets": [
      {"type": "RUB", "icons": [{"size": "Default", "sprite": "icon_rub"}, {"size": "TextSymbolSize", "sprite": "icon_rub_text"}]},
      {"type": "USD", "icons": [{"size": "Default", "sprite": "icon_usd"}, {"size": "TextSymbolSize", "sprite": "icon_usd_text"}]}]}]})",
                                          "bench");
  auto currencies = std::make_shared<CurrencyVisualProvider>(AssetReference("currencies"), std::make_shared<Assets>(),
                                                             std::make_shared<Terms>(), bundles);
  ItemVisualProvider provider(currencies, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              std::make_shared<Terms>(), nullptr);
  std::vector<IItemVisualProvider::RewardRef> rewards;
  for (int i = 0; i < 20; ++i)
    rewards.push_back(std::make_shared<RewardContainer>("r" + std::to_string(i), std::nullopt,
                                                        i % 2 ? EItemType::USD : EItemType::RUB, std::nullopt, i, i, 0,
                                                        "", ""));
  auto warm = provider.CreateVisualList(rewards);
  if (!warm.IsCompleted() || warm.Result()->Items->size() != 20) state.SkipWithError("the bundle did not load");
  for (auto _ : state) {
    auto list = provider.CreateVisualList(rewards);
    benchmark::DoNotOptimize(list.Result());
  }
}
BENCHMARK(BM_CreateVisualList_Currencies)->Name("BM_CreateVisualList/Currencies20")->Unit(benchmark::kMicrosecond);

}  // namespace item_views_bench
