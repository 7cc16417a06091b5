/*
 * Measures what an analytics event costs the caller in two states: after consent, when it is built
 * and handed to two providers, and before consent, when it is only queued. Both benchmarks use the
 * same setup, with fixed player data in a container and providers that do almost nothing, so the
 * time measured is mostly that of building and dispatching.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "platform/AnalyticsEventDispatcher.h"
#include "platform/AnalyticsParameters.h"
#include "platform/IAnalyticsController.h"
#include "platform/ICommonCachedDataProvider.h"

namespace analytics_bench {

// Returns the same data on each call, so the iterations all build the same event and their times
// can be compared.
class FixedCommonData final : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override { return data; }
  engine::Event<>& CachedLevelChanged() override { return levelChanged; }
  engine::DateTime GetUserCreationDate() override { return {}; }
  AnalyticCommonData data{3, 2, 1500, 40, 30, 90, 12000, 5, 8, 7, false, std::nullopt};
  engine::Event<> levelChanged;
};

// Keeps the size of each list it is handed.
class RecordingProvider final : public IAnalyticsController {
 public:
  bool LogEvent(const std::string&) override { return true; }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData*) override { return true; }
  bool LogCrashEvent(const std::string&) override { return true; }
  bool LogPublisherEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return true; }
  // This overload and the one with the extra flag add to the same total, so a list is counted
  // whichever of the two the dispatcher calls.
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>& parameters) override {
    received += parameters.size();
    return true;
  }
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>& parameters, bool) override {
    received += parameters.size();
    return true;
  }
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override { return true; }
  std::size_t received = 0;
};

// The locator is built from the container, so the container must stay declared first; it is then
// also destroyed last.
struct Setup {
  Setup() { container.Bind<ICommonCachedDataProvider>().FromInstance(std::make_shared<FixedCommonData>()); }
  AnalyticsEventDispatcher Dispatcher() {
    return AnalyticsEventDispatcher({std::make_shared<RecordingProvider>(), std::make_shared<RecordingProvider>()},
                                    nullptr);
  }
  engine::di::Container container;
  ServiceLocator locator{container};
};

// An event with the common and balance blocks, built and sent after consent to two providers, as most game
// events go. Target: a few microseconds.
void BM_AnalyticsEventWithCommonData(benchmark::State& state) {
  Setup setup;
  AnalyticsEventDispatcher dispatcher = setup.Dispatcher();
  // Consent has to come before the loop, or the events would be queued and the benchmark would
  // time the wrong path.
  dispatcher.NotifyConsentsApplied();
  for (auto _ : state) {
    // Created inside the loop on purpose, so that building the parameters is part of the measured
    // time.
    AnalyticsParametersWithCommonData parameters;
    parameters.AddCustomParameter("ObjectName", "kiosk_3");
    parameters.Add(AnalyticsParametersDirector::BuildBalanceParameters());
    dispatcher.LogEvent("GetBusiness", parameters.Parameters);
  }
}
BENCHMARK(BM_AnalyticsEventWithCommonData);

// One call queued before consent (the queue at its bound, so each call also drops the oldest). Target: under
// 1 microsecond.
void BM_AnalyticsEnqueueBeforeConsent(benchmark::State& state) {
  Setup setup;
  AnalyticsEventDispatcher dispatcher = setup.Dispatcher();
  // Built once outside the loop, so only the queueing is timed. Consent is not given here, which
  // keeps the calls on the queue path; the first ones fill the queue and the dropping starts once
  // it is at its bound.
  const std::vector<AnalyticsParameter> parameters{{"stage", std::string("boot")}, {"t_ms", 12}};
  for (auto _ : state) dispatcher.LogEvent("startup_stage_enter", parameters);
}
BENCHMARK(BM_AnalyticsEnqueueBeforeConsent);

}  // namespace analytics_bench
