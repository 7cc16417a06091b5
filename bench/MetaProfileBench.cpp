// The backend profile's upload body, built on the main thread for every upload:
// every save model of a fresh game as its JSON token, written compact into one
// {"models":[...]} text. Held against BM_SaveTextOf60Models (the save text of
// as many models) by its time per model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/IMetaProfileSyncController.h"
#include "backend/profile/MetaProfileSyncController.h"
#include "bench/BootedGame.h"
#include "core/ServiceLocator.h"

namespace meta_profile_bench {

void BM_MetaProfileBuildPayload(benchmark::State& state) {
  bench_support::BootedGame game;
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto controller = std::dynamic_pointer_cast<MetaProfileSyncController>(
      locator ? locator->Get<IMetaProfileSyncController>() : nullptr);
  if (!game.Booted() || !controller) {
    bench_support::SkipUnbooted(state, "the game did not boot with the profile sync");
    return;
  }
  std::int32_t models = 0;
  std::optional<std::string> stamp;
  std::int64_t playTime = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string payload = controller->BuildProfilePayload(models, stamp, playTime);
    bytes += payload.size();
    benchmark::DoNotOptimize(payload);
  }
  state.counters["models"] = models;
  state.counters["us_per_model"] =
      benchmark::Counter(static_cast<double>(models) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MetaProfileBuildPayload)->Unit(benchmark::kMicrosecond);

}  // namespace meta_profile_bench
