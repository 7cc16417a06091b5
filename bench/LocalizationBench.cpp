#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/IResourceLocalizationController.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "platform/LocalizationProvider.h"
#include "platform/UserSettingsStorage.h"

namespace {

// The service over the shipped terms, in English.
std::shared_ptr<LocalizationProvider> ShippedLocalization() {
  auto terms = std::make_shared<engine::localization::LocalizationManager>();
  terms->LoadFolder(std::string(DROMAK_SOURCE_DIR) + "/data/localization");
  return std::make_shared<LocalizationProvider>(
      engine::di::Lazy<IResourceLocalizationController>(
          [] { return std::shared_ptr<IResourceLocalizationController>(); }),
      std::make_shared<UserSettingsStorage>(), terms);
}

void BM_LocalizationGetHit(benchmark::State& state) {
  auto localization = ShippedLocalization();
  for (auto _ : state) benchmark::DoNotOptimize(localization->Get("Main/currency.name.legendaryshards.form_0"));
}
BENCHMARK(BM_LocalizationGetHit);

// A miss also logs its warning line; the console shows only errors meanwhile, so that the report stays
// readable.
void BM_LocalizationGetMiss(benchmark::State& state) {
  auto localization = ShippedLocalization();
  const engine::LogLevel shown = engine::Log::ConsoleLevel();
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  for (auto _ : state) benchmark::DoNotOptimize(localization->Get("Main/absent.key"));
  engine::Log::SetConsoleLevel(shown);
}
BENCHMARK(BM_LocalizationGetMiss);

}  // namespace
