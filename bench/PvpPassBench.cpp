// The PvP pass's level as the PvP screen and widget read it every second: CurrentLevel and NextLevelProgress
// of a 30-level pass of two lines, each read rebuilding the lines from the pass save. Target: under 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardController.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/pvppass/PvpPassController.h"

namespace pvp_pass_bench {

// The list is filled once in the constructor and not changed afterwards, so repeated reads see the
// same thirty levels.
class ThirtyPvpLevels final : public IPvpPassDataProvider {
 public:
  ThirtyPvpLevels() {
    // Level n costs 100 + 10n points: 110 for level 1, 400 for level 30, 7650 for the whole pass.
    for (int level = 1; level <= 30; ++level) levels_.push_back({level, 100 + 10 * level, "RUB_M", "USD_M"});
  }
  void InitializeConfig() override {}
  const std::vector<PvpPassLevelData>& GetLevels() override { return levels_; }
  std::int32_t GetMaxLevel() override { return static_cast<std::int32_t>(levels_.size()); }
  std::int32_t GetBonusPoints() const override { return 500; }
  std::string GetBonusReward() const override { return "Common_Case_1"; }
  std::int32_t GetPaylablePoints() const override { return 100; }
  ShopData GetPremiumShopData() const override { return {}; }
  ShopData GetPassPlusShopData() const override { return {}; }
  ShopData GetUpgradeShopData() const override { return {}; }
  // Builds both lines anew and returns them by value, so a call pays for 60 rewards. Index 0 takes
  // the free rewards and index 1 the pass rewards, at the same thresholds.
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override {
    std::vector<BattlePassLineSavingModel> lines(2);
    std::int32_t total = 0;
    for (const PvpPassLevelData& level : levels_) {
      // Turns the cost of a level into a running total: 110, 230, 360 and so on up to 7650. Level
      // n ends at 100n + 5n(n + 1), so level 20 ends at 4100 and level 21 at 4410.
      total += level.Points;
      lines[0].Rewards.push_back({level.RewardsFree, total, false});
      lines[1].Rewards.push_back({level.RewardsPass, total, false});
    }
    return lines;
  }
  std::vector<ShopData> GetAllShopProducts() override { return {}; }

 private:
  std::vector<PvpPassLevelData> levels_;
};

// Reports no data and gives null for every parameter block, so whatever receives it has to work
// without season parameters.
class NoSeasonParams final : public IPvpEventParamsProvider {
 public:
  bool HasData() const override { return false; }
  const PvpRunParams* Run() const override { return nullptr; }
  const PvpTicketParams* Tickets() const override { return nullptr; }
  const PvpRefreshParams* Refresh() const override { return nullptr; }
  const PvpOfflineAttackParams* OfflineAttacks() const override { return nullptr; }
  const PvpPassParams* Pass() const override { return nullptr; }
};

// A run that stays active under one id. Its events are members handed out by reference, and
// nothing in the bench raises them.
class RunningSeason final : public IPvpRunController {
 public:
  engine::Event<const std::string&>& OnRunStarted() override { return started_; }
  engine::Event<>& OnRunFinished() override { return finished_; }
  engine::Event<>& OnRunCancelled() override { return cancelled_; }
  bool IsRunActive() const override { return true; }
  std::string ActiveEventId() const override { return "pvp_season"; }

 private:
  engine::Event<const std::string&> started_;
  engine::Event<> finished_;
  engine::Event<> cancelled_;
};

class FixedPoints final : public IPvpPointsController {
 public:
  // Lies 100 points past the total of level 20 (4100) and 210 short of that of level 21 (4410), so
  // the reads meet a part-filled level well inside the list.
  std::int32_t Total() const override { return 4200; }
  engine::Event<std::int32_t>& OnPointsChanged() override { return changed_; }
  // Drops the points, so Total stays at 4200 and the iterations repeat the same work.
  void Add(std::int32_t) override {}
  float RewardMultiplier() const override { return 1.0f; }
  std::int32_t Multiplied(std::int32_t base) const override { return base; }
  std::int32_t AddReward(std::int32_t base) override { return base; }

 private:
  engine::Event<std::int32_t> changed_;
};

class SeasonPassStorage final : public IPvpPassStorage {
 public:
  bool HasPassPlus() const override { return false; }
  void SetHasPassPlus(bool) override {}
  std::int32_t InfiniteRewardsClaimed() const override { return 0; }
  void SetInfiniteRewardsClaimed(std::int32_t) override {}
  const std::string& LastPassEventId() const override { return eventId_; }
  void SetLastPassEventId(const std::string&) override {}

 private:
  // Equal to the id RunningSeason reports, so comparing the two shows no change of season. The
  // setter discards its argument, which keeps them equal.
  std::string eventId_ = "pvp_season";
};

void BM_PvpPassLevelInfo(benchmark::State& state) {
  auto storage = std::make_shared<BattlePassesStorage>();
  // Starts from a default-constructed model; the factory below is handed this same storage through
  // its Lazy.
  storage->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
  auto data = std::make_shared<ThirtyPvpLevels>();
  auto params = std::make_shared<NoSeasonParams>();
  auto points = std::make_shared<FixedPoints>();
  auto passStorage = std::make_shared<SeasonPassStorage>();
  engine::di::Lazy<IProductsManager> noShop([] { return std::shared_ptr<IProductsManager>(); });
  auto strategies = std::make_shared<PvpPassPurchaseStrategyFactory>(
      data, std::make_shared<PvpPassLinePurchaseStrategy>(noShop),
      std::make_shared<PvpPassPlusPurchaseStrategy>(passStorage, params, points, noShop));
  auto factory = std::make_shared<BattlePassControllerFactory>(
      engine::di::Lazy<IRewardController>([] { return std::shared_ptr<IRewardController>(); }),
      engine::di::Lazy<IBattlePassesStorage>([storage] { return storage; }),
      std::make_shared<BattlePassControllers>());
  PvpPassController pass(factory, std::make_shared<BattlePassLevels>(), data, passStorage, params,
                         std::make_shared<RunningSeason>(), points, nullptr, strategies);
  pass.Initialize();
  // One iteration makes both reads, so the reported time is for the pair. Construction and
  // Initialize come before the loop and are not timed.
  for (auto _ : state) {
    benchmark::DoNotOptimize(pass.CurrentLevel());
    benchmark::DoNotOptimize(pass.NextLevelProgress());
  }
}
BENCHMARK(BM_PvpPassLevelInfo);

}  // namespace pvp_pass_bench
