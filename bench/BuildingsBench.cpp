// The building records of a 1,000-row Buildings table (800 kiosks, 150 businesses, 50 warehouses):
// one configuration-phase pass that builds every record and its stat tables.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BuildingsDataDataProvider.h"
#include "tests/support/OneTableConfigs.h"

namespace {

std::shared_ptr<const std::vector<BuildingsData>> ThousandRows() {
  auto rows = std::make_shared<std::vector<BuildingsData>>();
  for (int i = 0; i < 1000; ++i) {
    BuildingsData row;
    const char* letter = i < 800 ? "T" : i < 950 ? "B" : "S";
    row.ID = letter + std::to_string(i / 40 + 1) + "_" + std::to_string(i);
    row.GoodsID = i >= 950 ? "good_0_kvass,good_0_seeds" : "good_0_kvass";
    row.MobsterIDs = "gang_1_01,gang_1_02";
    row.CostRUB = 300 + i;
    row.Levels = 9;
    row.UpgradeLevels = 5;
    row.StatExpStart = 10, row.StatExpMax = 60;
    row.StatFeeRUBStart = 40, row.StatFeeRUBMax = 180;
    row.StatUpgradePriceRUBStart = 150, row.StatUpgradePriceRUBMax = 900;
    row.StatCapacityUpgStart = 10, row.StatCapacityUpgMax = 50;
    row.StatSalesUpgStart = 2, row.StatSalesUpgMax = 10;
    row.StatCapacityUpgRUBStart = 120, row.StatCapacityUpgRUBMax = 750;
    row.StatSalesUpgRUBStart = 150, row.StatSalesUpgRUBMax = 900;
    rows->push_back(std::move(row));
  }
  return rows;
}

// Each pass builds the records into a fresh provider, as the one start-up pass does; releasing the
// previous pass's records is left out of the timing.
void BM_BuildingsInitializeConfig(benchmark::State& state) {
  const auto configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::Buildings,
                                                         std::shared_ptr<const void>(ThousandRows()));
  for (auto _ : state) {
    auto buildings = std::make_unique<BuildingsDataDataProvider>(configs);
    buildings->InitializeConfig();
    benchmark::DoNotOptimize(buildings->GetKioskInfo("T1_0"));
    state.PauseTiming();
    buildings.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildingsInitializeConfig)->Unit(benchmark::kMillisecond);

}  // namespace
