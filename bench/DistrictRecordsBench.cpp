// A dice roll through the seven per-district record controllers, and the roll count over a long game:
// the roll is recorded on every turn, the count is read by the developer data screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "tests/support/DromaksStorageStub.h"
#include "worldmap/records/DistrictsBattle.h"
#include "worldmap/records/DistrictsCompleted.h"
#include "worldmap/records/DistrictsDromak.h"
#include "worldmap/records/DistrictsEconomy.h"
#include "worldmap/records/DistrictsGoods.h"
#include "worldmap/records/DistrictsStats.h"
#include "worldmap/records/DistrictsTile.h"

namespace district_records_bench {

// One PlayEvent_RollDice on the bus with all seven controllers subscribed for district 0, as in play: the
// stats controller appends the roll and marks its model changed.
void BM_DistrictRecordsRollEvent(benchmark::State& state) {
  auto statsStorage = std::make_shared<DistrictsStatsStorage>();
  DistrictsEconomyController economy(std::make_shared<DistrictsEconomyStorage>());
  DistrictsBattleDataController battle(std::make_shared<DistrictsBattleStorage>());
  DistrictsDromakDataController dromak(std::make_shared<DistrictsDromakStorage>(),
                                       std::make_shared<testing_support::DromaksStorageStub>());
  DistrictsTileDataController tile(std::make_shared<DistrictsTileStorage>());
  DistrictsGoodsDataController goods(std::make_shared<DistrictsGoodsStorage>());
  DistrictsCompletedDataController completed(std::make_shared<DistrictsCompletedStorage>());
  DistrictsStatsController stats(statsStorage);
  IDistrictRecordsController* all[] = {&economy, &battle, &dromak, &tile, &goods, &completed, &stats};
  for (auto* controller : all) controller->SubscribeOnEvents(0);
  PlayEvent_RollDice roll;
  roll.dieA = 3;
  roll.dieB = 5;
  for (auto _ : state) MEvent::Trigger(roll);
  benchmark::DoNotOptimize(statsStorage->GetRolls(0).size());
  for (auto* controller : all) controller->UnSubscribeFromEvents(0);
}
BENCHMARK(BM_DistrictRecordsRollEvent)->Unit(benchmark::kMicrosecond);

// GetRollCountSum of the doubles over 100,000 saved rolls in four districts.
void BM_DistrictRecordsRollCountSum(benchmark::State& state) {
  auto storage = std::make_shared<DistrictsStatsStorage>();
  for (int i = 0; i < 100000; ++i) storage->AddRolls(i % 4, {i % 6 + 1, (i / 6) % 6 + 1});
  DistrictsStatsController stats(storage);
  for (auto _ : state) benchmark::DoNotOptimize(stats.GetRollCountSum(true, std::nullopt));
}
BENCHMARK(BM_DistrictRecordsRollCountSum)->Unit(benchmark::kMicrosecond);

}  // namespace district_records_bench
