#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "backend/ServerClockCore.h"
#include "core/TimeManager.h"

namespace server_clock_bench {

class NoStore final : public IServerTimeStore {
 public:
  std::optional<std::int64_t> LoadDeviceOffsetMs() override { return 1500; }
  std::optional<std::int32_t> LoadToleranceSeconds() override { return std::nullopt; }
  void Save(std::int64_t, std::int32_t) override {}
};

// The game clock read with the server clock's anchored clock installed: features read it many times a
// frame. Target: under 100 ns.
void BM_AnchoredUtcNow(benchmark::State& state) {
  TimeManager::ResetForTests();
  ServerClockCore core(
      std::make_shared<StopwatchMonotonicClock>(), std::make_shared<NoStore>(),
      [] { return engine::DateTime::UtcNow(); }, engine::TimeSpan::FromSeconds(10),
      engine::TimeSpan::FromSeconds(1));
  core.Start();
  for (auto _ : state) benchmark::DoNotOptimize(TimeManager::UtcNow());
  core.Stop();
  TimeManager::ResetForTests();
}
BENCHMARK(BM_AnchoredUtcNow);

}  // namespace server_clock_bench
