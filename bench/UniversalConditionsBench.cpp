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
#include "tests/support/AllocationCounter.h"
#include "tests/support/OneTableConfigs.h"

namespace conditions_bench {

// Answers the conditions table from memory.
class TableConfigs final : public OneTableConfigs {
 public:
  explicit TableConfigs(std::shared_ptr<const std::vector<UniversalConditionsData>> rows)
      : OneTableConfigs(std::nullopt, std::shared_ptr<const void>(std::move(rows))) {}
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
      rows->push_back({simpleIds.back(), "ReachMap", "", static_cast<float>(i % 3), i % 2 ? ">=" : "<", {}});
    }
    for (int i = 0; i < kCompositeRows; ++i) {
      compositeIds.push_back("composite_" + std::to_string(i));
      const std::string list = simpleIds[i] + ", " + simpleIds[i + 1] + ", " + simpleIds[i + 2];
      rows->push_back({compositeIds.back(), i % 2 ? "CompositeAll" : "CompositeAny", list, 0, "", {}});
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

// One iteration is one check of one row, the rows taken in turn so that every row of the list is checked
// alike: the time of an iteration is the time of a check. A check allocates nothing: an allocation fails the
// run with the count.
void Query(benchmark::State& state, const std::vector<std::string> Table::*ids) {
  Table table;
  const auto& list = table.*ids;
  // One pass first, so what the rows' first checks set up once is not counted against every check.
  for (const std::string& id : list) benchmark::DoNotOptimize(table.controller->IsConditionSatisfied(id));
  std::size_t allocations = 0;
  std::size_t row = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    benchmark::DoNotOptimize(table.controller->IsConditionSatisfied(list[row]));
    allocations += scope.Count();
    if (++row == list.size()) row = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rows"] = static_cast<double>(list.size());
  state.counters["allocs_per_check"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  if (allocations != 0) {
    const std::string message = std::to_string(allocations) + " heap allocations in the checks";
    state.SkipWithError(message.c_str());
  }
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
