// Universal condition queries over a 300-row table: simple rows (one live read and a comparison) and
// composite rows (each lists three simple rows).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "config/conditions/CompositeAllCondition.h"
#include "config/conditions/CompositeAnyCondition.h"
#include "config/conditions/ReachMapCondition.h"
#include "config/conditions/UniversalConditionsController.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace conditions_bench {

// Answers the conditions table from memory.
class TableConfigs final : public IRemoteConfigs {
 public:
  explicit TableConfigs(std::shared_ptr<const std::vector<UniversalConditionsData>> rows)
      : rows_(std::move(rows)) {}
  engine::Event<>& OnFetchStarted() override { return started_; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done_; }
  engine::Event<>& OnBakedFallbackUsed() override { return started_; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return progress_;
  }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override {}
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) override {
    co_return true;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs, const ConfigDataType&) override { return rows_; }
  std::string GetRawConfig(ERemoteConfigs) override { return {}; }
  void ReleaseStartupCaches() override {}

 private:
  std::shared_ptr<const std::vector<UniversalConditionsData>> rows_;
  engine::Event<> started_;
  engine::Event<bool, std::int32_t> done_;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> progress_;
};

constexpr int kSimpleRows = 200;
constexpr int kCompositeRows = 100;

struct Table {
  engine::di::Container container;
  std::shared_ptr<IUniversalConditionsController> controller;
  std::vector<std::string> simpleIds, compositeIds;

  Table() {
    auto rows = std::make_shared<std::vector<UniversalConditionsData>>();
    for (int i = 0; i < kSimpleRows; ++i) {
      simpleIds.push_back("reach_map_" + std::to_string(i));
      rows->push_back({simpleIds.back(), "ReachMap", "", static_cast<float>(i % 3), i % 2 ? ">=" : "<"});
    }
    for (int i = 0; i < kCompositeRows; ++i) {
      compositeIds.push_back("composite_" + std::to_string(i));
      const std::string list = simpleIds[i] + ", " + simpleIds[i + 1] + ", " + simpleIds[i + 2];
      rows->push_back({compositeIds.back(), i % 2 ? "CompositeAll" : "CompositeAny", list, 0, ""});
    }
    container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<TableConfigs>(rows)));
    container.Bind<IDistrictsStorage>().To<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<UniversalConditionsController>().AsSingle();
    container.BindInterfacesTo<CompositeAllCondition>().AsSingle();
    container.BindInterfacesTo<CompositeAnyCondition>().AsSingle();
    container.BindInterfacesTo<ReachMapCondition>().AsSingle();
    for (const auto& provider : container.ResolveAll<IConfigDataProviderInitializer>())
      provider->InitializeConfig();
    for (const auto& service : container.ResolveAll<IInitializable>()) service->Initialize();
    controller = container.Resolve<IUniversalConditionsController>();
  }
};

void Query(benchmark::State& state, const std::vector<std::string> Table::*ids) {
  Table table;
  const auto& list = table.*ids;
  for (auto _ : state)
    for (const std::string& id : list) benchmark::DoNotOptimize(table.controller->IsConditionSatisfied(id));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
}

void BM_IsConditionSatisfied_SimpleRow(benchmark::State& state) {
  Query(state, &Table::simpleIds);
}
BENCHMARK(BM_IsConditionSatisfied_SimpleRow);

void BM_IsConditionSatisfied_CompositeRow(benchmark::State& state) {
  Query(state, &Table::compositeIds);
}
BENCHMARK(BM_IsConditionSatisfied_CompositeRow);

}  // namespace conditions_bench
