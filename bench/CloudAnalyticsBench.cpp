#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ICloudSdkInitializer.h"
#include "engine/task/Task.h"
#include "platform/AnalyticsMechanics.h"
#include "platform/CloudAnalyticsController.h"
#include "platform/ICommonCachedDataProvider.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace cloud_analytics_bench {

class ReadyCloudCheck final : public ICloudSdkInitializer {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override { return engine::Task<bool>::FromResult(true); }
};

class NoCommonData final : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override { return {}; }
  engine::Event<>& CachedLevelChanged() override { return changed; }
  engine::DateTime GetUserCreationDate() override { return {}; }
  engine::Event<> changed;
};

// Counts the events; sends nowhere.
class CountingCloudAnalytics final : public sdk::analytics::ICloudAnalytics {
 public:
  void LogEvent(std::string_view) override { ++events; }
  // Adds the number of parameters that arrive, while the overload without parameters adds one, so
  // the total is a mix of both.
  void LogEvent(std::string_view, const std::vector<sdk::analytics::Parameter>& parameters) override {
    events += parameters.size();
  }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetConsent(const std::map<sdk::analytics::ConsentType, sdk::analytics::ConsentStatus>&) override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  std::size_t events = 0;
};

// One event of 8 parameters through a cloud provider whose SDK is ready.
void BM_CloudProviderLogEvent(benchmark::State& state) {
  auto cloud = std::make_shared<CountingCloudAnalytics>();
  CloudAnalyticsController provider(std::make_shared<ReadyCloudCheck>(), std::make_shared<NoCommonData>(), cloud,
                                    nullptr);
  provider.LogEvent("warm-up");
  // Built once outside the loop, so the cost of making the list is not measured. The values mix
  // whole numbers, a null, an enum, a fraction, a flag and a text, so a pass covers more than one
  // kind of value.
  const std::vector<AnalyticsParameter> parameters = {
      {"LevelProfile", 7},        {"MapNum", 2},          {"LapNum", 3},         {"Subscription", nullptr},
      {"MechanicName", EMechanicName::Shop}, {"Value", 12.5}, {"Flag", true},    {"ObjectName", "Common_Case_1"}};
  for (auto _ : state) benchmark::DoNotOptimize(provider.LogEvent("Lootbox", parameters));
  // Reading the counter after the loop keeps the sink's work observable to the optimiser.
  benchmark::DoNotOptimize(cloud->events);
}
BENCHMARK(BM_CloudProviderLogEvent);

}  // namespace cloud_analytics_bench
