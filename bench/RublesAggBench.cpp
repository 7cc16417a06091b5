/*
 * Times one repeated income change going through RublesAggEventController into its pending
 * storage. The storage is given a default model and then seeded with 19 items before the loop
 * starts. District and hero level come from stubs with constant answers, so successive changes
 * keep landing on the same item.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "board/IHeroController.h"
#include "economy/analytics/RublesAggEventController.h"
#include "economy/analytics/RublesAggPendingStorage.h"
#include "economy/currency/CurrencyDetails.h"
#include "playerdata/ModelType.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace rubles_agg_bench {

class FixedHeroLevel final : public IHeroController {
 public:
  std::int32_t GetCurrentHeroLevel() const override { return 7; }
  void Init() override {}
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 0; }
};

// One board income change summed into a pending list of 20 items (the last one matching), as every tile
// passed and every lap pays. Target: under 2 microseconds a change.
void BM_RublesAggAdd(benchmark::State& state) {
  const auto storage = std::make_shared<RublesAggPendingStorage>();
  storage->SetDataSilent(ModelType::Of<RublesAggPendingModel>().CreateDefault());
  const auto districts = std::make_shared<DistrictsStorageStub>();
  districts->index = 3;
  RublesAggEventController controller(std::make_shared<testing_support::NullAnalyticsDispatcher>(), districts,
                                      nullptr, storage, std::make_shared<FixedHeroLevel>(), nullptr);
  // District 3 and level 7 repeat what the two stubs answer, so these items differ from the
  // measured change in their detail text and amount alone.
  for (int i = 0; i < 19; ++i) storage->Add("Get", "Map", "Tile_" + std::to_string(i), 3, 7, 10);
  RublesDetails income;
  income.GetSpent = "Get";
  income.MechanicName = "Map";
  // No seeded item has this detail, so the first change adds the twentieth item and the later ones
  // are summed into it.
  income.MechanicDetail = "Lap";
  income.RublesCurrent = 25;
  for (auto _ : state) controller.OnRublesChanged(income);
  benchmark::DoNotOptimize(storage->GetAll().size());
}
BENCHMARK(BM_RublesAggAdd);

}  // namespace rubles_agg_bench
