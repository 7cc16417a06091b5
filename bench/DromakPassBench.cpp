// The Dromak pass's current level as its screens read it: the snapshots of a 30-level pass of two lines
// rebuilt from the pass save, then the level arithmetic on line 0. Target: under 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardController.h"
#include "features/passes/BattlePassController.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassesStorage.h"

namespace dromak_pass_bench {

class ThirtyLevels final : public IBattlePassDataProvider {
 public:
  void InitializeConfig() override {}
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override {
    std::vector<BattlePassLineSavingModel> lines(2);
    std::int32_t total = 0;
    for (int level = 1; level <= 30; ++level) {
      total += 100 + 10 * level;
      lines[0].Rewards.push_back({"RUB_S", total, false});
      lines[1].Rewards.push_back({level % 4 ? "USD_S" : "", total, false});
    }
    return lines;
  }
  std::vector<ShopData> GetAllShopProducts() override { return {ShopData{}}; }
};

void BM_DromakPassLevelInfo(benchmark::State& state) {
  auto storage = std::make_shared<BattlePassesStorage>();
  storage->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
  BattlePassController pass(std::make_shared<ThirtyLevels>(),
                            engine::di::Lazy<IRewardController>([] { return std::shared_ptr<IRewardController>(); }),
                            engine::di::Lazy<IBattlePassesStorage>([storage] { return storage; }));
  pass.SetupBattlePass({1}, "DromakPassController", 0);
  pass.SetProgress(2400);
  BattlePassLevels levels;
  for (auto _ : state) {
    const std::int32_t level = levels.Calculate(pass.GetRewardsToShow(), 0, pass.GetProgress()).CurrentLevel();
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_DromakPassLevelInfo);

}  // namespace dromak_pass_bench
