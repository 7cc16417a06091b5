/*
 * Times two content paths: the rewrite of a storage URL for another CDN, and the overall progress
 * of forty label groups. The second runs the real RemoteAssetsManager over an in-memory
 * IContentSystem whose operations stay open, so the state being read does not move during the
 * timed loop. Setup comes before each loop, and the progress benchmark completes its operations
 * afterwards to let the load finish.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "content/RemoteAssetsManager.h"
#include "content/cdn/CdnUrlRouter.h"
#include "content/cdn/EngineCloudCdnProvider.h"
#include "content/cdn/YandexCdnProvider.h"
#include "engine/task/Task.h"

namespace {

// Every content request of the game goes through one rewrite.
void BM_CdnUrlConvert(benchmark::State& state) {
  CdnRoutingSettings settings;
  settings._yandex->UrlPrefix = "https://storage.yandexcloud.net/tarnholt/android/true_production";
  settings._engineCloud->UrlPrefix =
      "https://cloud.e.test/client_api/v1/environments/true_production/buckets/6a1f0e52-3d1c-4b7e-9a52-7a0c4f3b2d18";
  CdnUrlRouter router({std::make_shared<YandexCdnProvider>(settings.Yandex()),
                       std::make_shared<EngineCloudCdnProvider>(settings.EngineCloud())});
  // Built from the source prefix itself, so the URL still starts with it if the setting above is
  // edited.
  const std::string url = settings._yandex->UrlPrefix + "/1.4.2/Android/start_assets_all_3f1c2a.bundle";
  // The once-per-run breadcrumbs go before the measured rewrites.
  router.Convert(url, ECdnProvider::EngineCloud);
  for (auto _ : state) benchmark::DoNotOptimize(router.Convert(url, ECdnProvider::EngineCloud));
}
BENCHMARK(BM_CdnUrlConvert);

// Labels named "g0".."g39"; the first ten have bytes to fetch, which never arrive.
class DownloadingContent final : public IContentSystem {
 public:
  engine::Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocationsAsync(std::string key) override {
    // The asset depends on one bundle whose key is the label itself, which is what lets
    // ProvideBundle pass PrimaryKey to Bytes.
    ResourceLocation asset{key + "_asset", key, "Template", {{key, key, ResourceLocation::AssetBundleType, {}}}};
    co_return std::vector<ResourceLocation>{asset};
  }
  engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys) override {
    std::int64_t total = 0;
    for (const auto& key : keys) total += Bytes(key);
    co_return total;
  }
  ContentOperationHandle ProvideBundle(const ResourceLocation& bundle) override {
    // Bundles without bytes finish at once and never enter running, so its size counts real
    // downloads only.
    if (Bytes(bundle.PrimaryKey) == 0) return ContentOperationHandle::Succeeded(bundle.PrimaryKey);
    auto op = std::make_shared<ContentOperation>(bundle.PrimaryKey);
    // Progress stands at a third, 1,000,000 of 3,000,000 bytes, and stays there until the
    // benchmark completes the operation.
    op->SetProgress(Bytes(bundle.PrimaryKey) / 3, Bytes(bundle.PrimaryKey));
    running.push_back(op);
    return ContentOperationHandle(op);
  }
  engine::Task<engine::Template> LoadTemplateAsync(AssetReference) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference) override { co_return nullptr; }

  // Drops the first character and parses the rest: "g7" gives 3,000,000 and "g12" gives 0. A label
  // without a number after its first character makes std::stoi throw.
  static std::int64_t Bytes(const std::string& label) { return std::stoi(label.substr(1)) < 10 ? 3'000'000 : 0; }
  std::vector<std::shared_ptr<ContentOperation>> running;
};

// What the load screen asks every frame while the start content downloads: 40 High groups, of which 10 have
// bytes to fetch (four of them under way, as many as run at once).
void BM_RemoteAssetsOverallProgress(benchmark::State& state) {
  bench_support::Loop loop;
  auto content = std::make_shared<DownloadingContent>();
  auto assets = std::make_shared<RemoteAssetsManager>(nullptr, nullptr, content);
  std::vector<std::string> labels;
  for (int i = 0; i < 40; ++i) labels.push_back("g" + std::to_string(i));
  engine::Task<> load = assets->LoadGroupsAsync(labels, EAddressablePriority::High, false);
  // Loading advances through frames, so they are pumped until the parallel limit is reached; the
  // cap of 400 turns a stalled load into a reported error instead of a hang.
  for (int frame = 0; frame < 400 && content->running.size() < RemoteAssetsManager::MaxParallelGroups; ++frame) loop.Frame();
  if (content->running.size() < RemoteAssetsManager::MaxParallelGroups || !assets->GetOverallProgress()) {
    state.SkipWithError("the downloads did not start");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(assets->GetOverallProgress());
  // Drains the load while the objects it uses are still alive. Each frame lets waiting groups
  // start, and their operations join running for the next pass.
  for (int frame = 0; frame < 2000 && !load.IsCompleted(); ++frame) {
    for (auto& op : content->running) op->Succeed();
    loop.Frame();
  }
}
BENCHMARK(BM_RemoteAssetsOverallProgress);

}  // namespace
