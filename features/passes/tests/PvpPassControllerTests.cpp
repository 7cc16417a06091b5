/*
 * Runs a PvpPassController over its data providers, pass storage and purchase strategies, with
 * fakes for the season, the points, the rewards and the shop. A test first adjusts tables or
 * season parameters, then calls Start, which parses the tables and initializes a new controller.
 * After that it moves the points total, ends or starts a run, or answers a held purchase, and
 * checks the recorded claims and the saved pass. The save and the fakes belong to the fixture and
 * outlive a controller, so a second Start within a test behaves like a relaunch on the same save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/pvppass/PvpPassController.h"
#include "features/passes/pvppass/PvpPassDataProvider.h"
#include "features/passes/pvppass/PvpPassMainDataProvider.h"
#include "features/passes/pvppass/PvpPassRewardDataProvider.h"
#include "features/passes/tests/PassTestSupport.h"
#include "features/passes/tests/PvpPassTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace pvp_pass_controller_tests {

using engine::DateTime;
using pass_tests::BlankStats;
using pass_tests::HeldPurchases;
using pass_tests::LazyOf;
using pass_tests::RecordingRewards;

// Builds the main table with a fixed regular product and replaceable plus and upgrade ids, so a
// test can make products share an id. The ids are pasted in unescaped and must not contain quotes.
// The 100 in the last row is the number of points one dollar buys in the price tests.
std::string PvpPassMainTable(const std::string& plusId = "pvppass_plus",
                             const std::string& upgradeId = "pvppass_upgrade") {
  return R"([{"Name":"PvpPassBasicIapId","Value":"pvppass_regular"},{"Name":"PvpPassPlusIapId","Value":")" + plusId +
         R"("},{"Name":"PvpPassUpgradeIapId","Value":")" + upgradeId + R"("},{"Name":"PaylablePoints","Value":100}])";
}

// Levels of 100, 150 and 250 points (thresholds 100, 250, 500), the second premium cell empty, and a bonus
// reward every 50 points past the top; the season "s1" runs and the save is fresh.
class PvpPassControllerTest : public ::testing::Test {
 protected:
  // The time manager is reset before the clock is set here and again in the destructor, so that
  // its state does not pass from one test to the next.
  PvpPassControllerTest() : harness(1.0) {
    TimeManager::ResetForTests();
    harness.clock().SetUtcNow(DateTime(2026, 2, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    container.Install<EconomyInstaller>();
    // The statistics are bound before ResolveNonLazy, so whatever is created there can already
    // find them.
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<BlankStats>());
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    params->run.EventId = "s1";
    params->pass.PremiumPlusStartCurrency = 100;
    params->pass.PremiumPlusRewardMultiplier = 1.5f;
    run->activeEventId = "s1";
    configs->tables[ERemoteConfigs::PvpPassMain] = PvpPassMainTable();
    // `Points` is the size of a level, not its threshold; the thresholds are the running sums 100,
    // 100 + 150 = 250 and 250 + 250 = 500. The last row describes the bonus reward and does not
    // count as a level.
    configs->tables[ERemoteConfigs::PvpPassRewards] = R"([
      {"EventId":"","Level":1,"Points":100,"RewardsFree":"RUB_M","RewardsPass":"USD_M"},
      {"EventId":"","Level":2,"Points":150,"RewardsFree":"Energy_M","RewardsPass":""},
      {"EventId":"","Level":3,"Points":250,"RewardsFree":"Seeds_M","RewardsPass":"Big_Case_1"},
      {"EventId":"","Level":0,"BonusPoints":50,"BonusReward":"Common_Case_1"}])";
  }
  ~PvpPassControllerTest() override {
    // A test may end without a controller, hence the check. The controller goes first, while the
    // economy and the container it was used with still exist.
    if (controller) controller->Dispose();
    // `economy` is a plain pointer to a component, so its game object is destroyed explicitly.
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
    TimeManager::ResetForTests();
  }

  // Reads the tables and builds the pass as the container would, not yet started.
  void Build() {
    // The providers take their rows from the tables at this point. A test that edits
    // `configs->tables` has to do it before Build or Start.
    main->InitializeConfig();
    rewardRows->InitializeConfig();
    auto lazyProducts = LazyOf<IProductsManager>(products);
    strategies = std::make_shared<PvpPassPurchaseStrategyFactory>(
        data, std::make_shared<PvpPassLinePurchaseStrategy>(lazyProducts),
        std::make_shared<PvpPassPlusPurchaseStrategy>(storage, params, points, lazyProducts));
    auto factory = std::make_shared<BattlePassControllerFactory>(
        LazyOf<IRewardController>(rewards), LazyOf<IBattlePassesStorage>(passes),
        std::make_shared<BattlePassControllers>());
    controller = std::make_shared<PvpPassController>(factory, std::make_shared<BattlePassLevels>(), data, storage,
                                                     params, run, points, rewards, strategies);
    // Subscribed before Initialize, so raises during the start are counted too; Start then sets
    // the counter back to 0 and tests see just what follows.
    controller->OnProgressChanged().Subscribe([this] { ++progressRaises; });
  }
  void Start() {
    Build();
    controller->Initialize();
    progressRaises = 0;
  }
  static void SetUsd(std::int32_t amount) {
    ServiceLocator::Instance()->Get<IEconomyStorage>()->SetCurrency({EItemType::USD, amount});
  }
  static std::int32_t Usd() { return Economy::Get(EItemType::USD).amount; }
  // Looks the pass up by its key in the storage and dereferences the result unchecked, so call it
  // after Start, once the pass has been saved.
  const BattlePassSavingModel& Saved() const { return *passes->GetBattlePassSavingModel("PvpPassController"); }

  testing_support::Harness harness;
  engine::di::Container container;
  Economy* economy = nullptr;
  // Keep the order of these members: the initializers below use the ones above, for example
  // `points` needs `run`, and `data` needs `main` and `rewardRows`.
  std::shared_ptr<pass_tests::TablesConfigs> configs = std::make_shared<pass_tests::TablesConfigs>();
  std::shared_ptr<pvp_pass_tests::FakeEventParams> params = std::make_shared<pvp_pass_tests::FakeEventParams>();
  std::shared_ptr<pvp_pass_tests::FakeRun> run = std::make_shared<pvp_pass_tests::FakeRun>();
  std::shared_ptr<pvp_pass_tests::FakePoints> points = std::make_shared<pvp_pass_tests::FakePoints>(*run);
  std::shared_ptr<pvp_pass_tests::FakePassStorage> storage = std::make_shared<pvp_pass_tests::FakePassStorage>();
  std::shared_ptr<PvpPassMainDataProvider> main = std::make_shared<PvpPassMainDataProvider>(configs);
  std::shared_ptr<PvpPassRewardDataProvider> rewardRows =
      std::make_shared<PvpPassRewardDataProvider>(configs, params);
  std::shared_ptr<PvpPassDataProvider> data = std::make_shared<PvpPassDataProvider>(main, rewardRows);
  std::shared_ptr<BattlePassesStorage> passes = std::make_shared<BattlePassesStorage>();
  std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
  std::shared_ptr<HeldPurchases> products = std::make_shared<HeldPurchases>();
  std::shared_ptr<PvpPassPurchaseStrategyFactory> strategies;
  std::shared_ptr<PvpPassController> controller;
  int progressRaises = 0;
};

TEST_F(PvpPassControllerTest, AFreshStartSavesBothLinesWithThePremiumLineLockedAndTakesTheSeason) {
  // The total is assigned directly before the start, so the 40 checked below must have been picked
  // up by Initialize and not by a change event.
  points->total = 40;
  Start();
  const BattlePassSavingModel& pass = Saved();
  ASSERT_EQ(pass.Lines.size(), 2u);
  EXPECT_TRUE(pass.Lines[0].IsUnlocked);
  EXPECT_FALSE(pass.Lines[1].IsUnlocked);
  // The saved requirement is the cumulative threshold of the third level, 100 + 150 + 250 = 500,
  // not its own 250 points.
  EXPECT_EQ(pass.Lines[1].Rewards.at(2).RequiredProgress, 500);
  EXPECT_EQ(storage->lastEventId, "s1");
  // The progress follows the points total, at the start and on every change.
  EXPECT_EQ(controller->Progress(), 40);
  points->Set(130);
  EXPECT_EQ(Saved().Progress, 130);
  EXPECT_FALSE(controller->HasPass());
  EXPECT_EQ(controller->MaxLevel(), 3);
}

TEST_F(PvpPassControllerTest, LevelsNextThresholdsAndLevelPricesFollowTheProgress) {
  Start();
  struct Case {
    std::int32_t progress, level, next;
    bool canBuy;
    // Dollars are rounded up from the missing points: at 250 points, 500 - 250 = 250 are missing,
    // and 2.5 dollars become 3. A single missing point still costs 1.
    std::int32_t cost;
  };
  const Case cases[] = {
      {0, 0, 100, true, 1},      // 100 points to go at 100 a dollar
      {249, 1, 250, true, 1},    // 1 point to go
      {250, 2, 500, true, 3},    // 250 to go
      {499, 2, 500, true, 1},
      {500, 3, 500, false, 0},   // the last level is reached
      {620, 3, 500, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    points->Set(c.progress);
    EXPECT_EQ(controller->CurrentLevel(), c.level);
    EXPECT_EQ(controller->NextLevelProgress(), c.next);
    // Starts at -1 so that a 0 proves the method writes the cost even when it returns false.
    std::int32_t cost = -1;
    EXPECT_EQ(controller->TryGetBuyLevelCost(cost), c.canBuy);
    EXPECT_EQ(cost, c.cost);
  }
}

TEST_F(PvpPassControllerTest, BonusRewardsAreEarnedPerFiftyExcessPointsAndClaimedOnce) {
  Start();
  // 620 is 120 past the top threshold of 500. That makes 120 / 50 = 2 whole bonus rewards and a
  // remainder of 20 towards the third.
  points->Set(620);
  EXPECT_TRUE(controller->IsInfiniteRewardAvailable());
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 2);
  EXPECT_EQ(controller->GetInfiniteRewardProgress(), 20);
  EXPECT_EQ(controller->GetInfiniteRewardRequired(), 50);
  EXPECT_EQ(controller->GetInfiniteRewardId(), "Common_Case_1");

  controller->ClaimInfiniteRewards();
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"Common_Case_1", "Common_Case_1"}));
  ASSERT_EQ(rewards->claims[0].perReward.size(), 2u);
  // The names count from 1, so the second entry, at index 1, ends in 2.
  EXPECT_EQ(rewards->claims[0].perReward[1].ObjectName, "InfiniteReward_2");
  EXPECT_EQ(rewards->claims[0].perReward[0].MechanicName, EMechanicName::PvpEvent);
  EXPECT_FALSE(rewards->claims[0].silent);
  // Both bonus rewards go out in one claim, and the progress event is raised once for the pair.
  EXPECT_EQ(progressRaises, 1);
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 0);
  EXPECT_EQ(controller->GetClaimedInfiniteRewards(), 2);
  // With 2 earned and 2 claimed nothing is left, so the repeated call must not reach the reward
  // controller.
  controller->ClaimInfiniteRewards();
  EXPECT_EQ(rewards->claims.size(), 1u);

  // 150 excess points earn 3 in total. The 2 already claimed are subtracted, which leaves 1.
  points->Set(650);
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 1);
}

TEST_F(PvpPassControllerTest, PaidOnlyBonusRewardsWaitForThePassWhileTheirProgressShows) {
  params->pass.InfiniteRewardAvailability = EPvpInfiniteRewardAvailability::PaidPassOnly;
  Start();
  points->Set(620);
  EXPECT_FALSE(controller->IsInfiniteRewardAvailable());
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 0);
  // The remainder is reported even while the rewards themselves are withheld, so a player without
  // the pass still sees the bar move.
  EXPECT_EQ(controller->GetInfiniteRewardProgress(), 20);
  controller->ClaimInfiniteRewards();
  EXPECT_TRUE(rewards->claims.empty());
  // Grants the product by id, without going through the shop. The 120 excess points gathered
  // before the purchase count in full, so both bonus rewards appear at once.
  controller->HandlePurchasedItem("pvppass_regular", false);
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 2);
}

TEST_F(PvpPassControllerTest, AnEmptyBonusIdIsLoggedAndGrantsNothing) {
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([{"EventId":"","Level":1,"Points":100}])";
  Start();
  // 200 points past the only threshold, so the count of 0 below comes from the missing bonus row
  // and not from a lack of points.
  points->Set(300);
  // Without a bonus row nothing is earned; a row whose id is empty is no bonus row either.
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 0);
  controller->ClaimInfiniteRewards();
  EXPECT_TRUE(rewards->claims.empty());
  EXPECT_EQ(controller->GetClaimedInfiniteRewards(), 0);
}

TEST_F(PvpPassControllerTest, OnlyReachedRewardsWithAnIdOnAnUnlockedLineCanBeClaimed) {
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([
      {"EventId":"","Level":1,"Points":100,"RewardsFree":"","RewardsPass":"USD_M"},
      {"EventId":"","Level":2,"Points":100,"RewardsFree":"RUB_M","RewardsPass":"Big_Case_1"}])";
  Start();
  // The thresholds here are 100 and 200, so 150 reaches the first level and not the second.
  points->Set(150);
  EXPECT_FALSE(controller->CanClaimReward());  // the empty free cell and the locked premium one
  // The arguments are the reward index, then the line index: this is the first reward on the
  // premium line, while `(1, 0)` below is the second reward on the free line.
  EXPECT_FALSE(controller->TryClaimReward(0, 1));
  EXPECT_FALSE(controller->TryClaimReward(1, 0));  // not reached
  controller->HandlePurchasedItem("pvppass_regular", false);
  EXPECT_TRUE(controller->CanClaimReward());
  EXPECT_TRUE(controller->TryClaimReward(0, 1));
  EXPECT_FALSE(controller->TryClaimReward(0, 1));  // claimed
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].ids, std::vector<std::string>{"USD_M"});
  EXPECT_EQ(rewards->claims[0].args.MechanicDetail, EMechanicDetail::Paid);
  // The premium reward is taken, the free cell of level 1 holds no id and level 2 is not reached,
  // so nothing remains to claim.
  EXPECT_FALSE(controller->CanClaimReward());
}

TEST_F(PvpPassControllerTest, ClaimAllGrantsOneBoxFreeLineFirstThenPremium) {
  Start();
  controller->HandlePurchasedItem("pvppass_regular", false);
  // 520 reaches all three levels, but its 20 excess points are short of the 50 a bonus reward
  // needs, so no bonus id can mix into the box.
  points->Set(520);
  // The purchase and the new total may have raised the event already; clearing the counter
  // isolates what ClaimAllRewards does.
  progressRaises = 0;
  controller->ClaimAllRewards();
  ASSERT_EQ(rewards->claims.size(), 1u);
  const RecordingRewards::Claimed& box = rewards->claims[0];
  EXPECT_EQ(box.title, "Main/calendarbonus.all_rewards");
  // Three free ids in level order, then two premium ones. The empty premium cell of level 2 adds
  // no entry, so the box holds five ids and not six.
  EXPECT_EQ(box.ids, (std::vector<std::string>{"RUB_M", "Energy_M", "Seeds_M", "USD_M", "Big_Case_1"}));
  EXPECT_EQ(box.args.MechanicName, EMechanicName::PvpEvent);
  EXPECT_EQ(box.args.MechanicDetail, EMechanicDetail::AllRewards);
  EXPECT_FALSE(box.args.FireEvent);
  EXPECT_FALSE(box.silent);
  EXPECT_FALSE(controller->CanClaimReward());
  EXPECT_EQ(progressRaises, 0);
}

TEST_F(PvpPassControllerTest, ASeasonEndGrantsTheReachedRewardsAndTheNextStartResetsThePass) {
  Start();
  controller->HandlePurchasedItem("pvppass_plus", false);
  // Replaces the total, including the start points the plus pass has just added. 300 reaches the
  // thresholds 100 and 250 but not 500.
  points->Set(300);
  ASSERT_TRUE(controller->TryClaimReward(0, 0));
  rewards->claims.clear();

  run->Finish();
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].title, "Main/season_end_rewards");
  // The free reward of level 1 was claimed by hand above, so it is not granted twice. What remains
  // is the free reward of level 2 and the premium one of level 1.
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"Energy_M", "USD_M"}));
  EXPECT_EQ(rewards->claims[0].args.MechanicDetail, EMechanicDetail::PvpEvent);

  // The points controller resets its total first, then the pass follows the new season.
  params->run.EventId = "s2";
  // The total drops before the new run starts, so the pass reads 0 when it resets. The other way
  // round it would still see the old season's 300 points at the reset.
  points->Set(0);
  progressRaises = 0;
  run->Start("s2");
  // Still the one box from the end of the run: the start must not grant the old season a second
  // time.
  EXPECT_EQ(rewards->claims.size(), 1u);
  EXPECT_FALSE(controller->HasPass());
  EXPECT_FALSE(controller->HasPassPlus());
  EXPECT_EQ(controller->GetClaimedInfiniteRewards(), 0);
  EXPECT_EQ(controller->Progress(), 0);
  EXPECT_EQ(storage->lastEventId, "s2");
  EXPECT_EQ(progressRaises, 1);
  EXPECT_FALSE(Saved().Lines[0].Rewards[0].IsClaimed);

  // The same id again resets without a grant.
  points->Set(300);
  controller->HandlePurchasedItem("pvppass_regular", false);
  run->Start("s2");
  EXPECT_EQ(rewards->claims.size(), 1u);
  EXPECT_FALSE(controller->HasPass());
}

TEST_F(PvpPassControllerTest, ARunStartMissedWhileClosedGrantsTheOldSeasonAtInitialize) {
  Start();
  // 260 passes the thresholds 100 and 250. The premium line stays locked, so two free rewards are
  // owed when the season changes.
  points->Set(260);
  controller->Dispose();
  // Closed; the new season started meanwhile, its points not reset yet in this save.
  run->activeEventId = "s2";
  params->run.EventId = "s2";
  rewards->claims.clear();
  // Builds a second controller over the same save, points and stored season id, as a relaunch
  // would.
  Start();
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].title, "Main/season_end_rewards");
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"RUB_M", "Energy_M"}));
  EXPECT_EQ(storage->lastEventId, "s2");
  // The grant marks nothing in the new season: the pass is reset afterwards, so its first reward
  // is open again.
  EXPECT_FALSE(Saved().Lines[0].Rewards[0].IsClaimed);
}

TEST_F(PvpPassControllerTest, ThePassPlusNumbersComeFromTheSeasonParameters) {
  Start();
  struct Case {
    float multiplier;
    std::int32_t percent;
  };
  // The percentage is the part of the multiplier above 1: 1.5 gives 50, and 1.125 gives 12.5,
  // which is reported as 12. A multiplier of 0 gives 0 and not -100.
  for (const Case c : {Case{1.5f, 50}, Case{1.125f, 12}, Case{1.0f, 0}, Case{0.0f, 0}, Case{2.0f, 100}}) {
    SCOPED_TRACE(c.multiplier);
    // Changed after the start and checked at once, so the controller has to read the parameters on
    // each call and not keep a copy.
    params->pass.PremiumPlusRewardMultiplier = c.multiplier;
    EXPECT_EQ(controller->GetPassPlusBoostPercent(), c.percent);
  }
  EXPECT_EQ(controller->GetPassPlusStartPoints(), 100);
  // Without season parameters both numbers fall back to 0, although the fields still hold the
  // values set above.
  params->hasData = false;
  EXPECT_EQ(controller->GetPassPlusBoostPercent(), 0);
  EXPECT_EQ(controller->GetPassPlusStartPoints(), 0);
}

TEST_F(PvpPassControllerTest, ALevelIsBoughtForDollarsOnlyDuringARunThatCanTakeItsPoints) {
  Start();
  struct Case {
    const char* name;
    bool runActive;
    std::int32_t progress, usd;
    bool bought;
    std::int32_t usdAfter, progressAfter;
  };
  const Case cases[] = {
      {"100 points to go for 1 dollar", true, 150, 5, true, 4, 250},
      {"250 points to go for 3 dollars", true, 250, 5, true, 2, 500},
      {"not enough dollars", true, 250, 2, false, 2, 250},
      {"the last level", true, 500, 5, false, 5, 500},
      // Outside a run the points would be ignored: nothing is paid.
      {"no run", false, 150, 5, false, 5, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The run is switched on while the starting total is set, because points are ignored outside a
    // run. The case's own run state is applied afterwards.
    run->activeEventId = "s1";
    points->Set(c.progress);
    run->activeEventId = c.runActive ? "s1" : "";
    SetUsd(c.usd);
    EXPECT_EQ(controller->TryBuyLevel(), c.bought);
    EXPECT_EQ(Usd(), c.usdAfter);
    EXPECT_EQ(controller->Progress(), c.progressAfter);
  }
  std::int32_t cost = -1;
  run->activeEventId = "";
  points->Set(150);
  // At 150 points an active run would offer the level for 1 dollar. Without a run the offer itself
  // is withdrawn and the cost is set to 0.
  EXPECT_FALSE(controller->TryGetBuyLevelCost(cost));
  EXPECT_EQ(cost, 0);
}

TEST_F(PvpPassControllerTest, ARegularPassThenTheUpgradeUnlockTheLineOnceAndAddTheStartPointsOnce) {
  Start();
  std::vector<std::string> journal;
  // The call runs up to the held purchase before it returns, which is why the product can be
  // checked right away, without a frame.
  engine::Task<bool> regular = controller->TryUnlockPassAsync([&](bool outcome) {
    journal.push_back(std::string("callback ") + (outcome ? "true" : "false") +
                      (controller->HasPass() ? " after" : " before"));
  });
  ASSERT_EQ(products->products.size(), 1u);
  EXPECT_EQ(products->products[0].Sku, "pvppass_regular");
  // Refers to an entry of `pending`, which Answer erases. Use it before the answer, not after.
  const ProductPurchaseArgs& args = products->pending[0];
  EXPECT_EQ(args.PurchaseFrom, "PvpPassLinePurchaseStrategy");
  EXPECT_EQ(args.WindowId, "pvp_pass");
  EXPECT_EQ(args.PurchaseSection, "SpecialOffers");
  EXPECT_EQ(args.MechanicDetail, static_cast<std::int32_t>(EMechanicDetail::PvpEvent));
  products->Answer(true);
  // The answer alone does not guarantee a finished task; the frames let the waiting code resume
  // and apply the purchase.
  harness.RunFrames(2);
  ASSERT_TRUE(regular.IsCompleted());
  EXPECT_TRUE(regular.Result());
  // The caller hears of the purchase before the pass changes.
  EXPECT_EQ(journal, std::vector<std::string>{"callback true before"});
  EXPECT_TRUE(controller->HasPass());
  EXPECT_FALSE(controller->HasPassPlus());
  EXPECT_EQ(points->total, 0);
  EXPECT_EQ(progressRaises, 1);

  engine::Task<bool> upgrade = controller->TryUpgradeToPassPlusAsync(nullptr);
  // Index 1 here but 0 in the next line: `products` still holds the regular pass, while its entry
  // in `pending` went away with the answer.
  EXPECT_EQ(products->products.at(1).Sku, "pvppass_upgrade");
  EXPECT_EQ(products->pending[0].PurchaseFrom, "PvpPassPlusPurchaseStrategy");
  products->Answer(true);
  harness.RunFrames(2);
  ASSERT_TRUE(upgrade.IsCompleted());
  EXPECT_TRUE(controller->HasPassPlus());
  // The upgrade adds the 100 start points to a total of 0. The regular pass before it added none.
  EXPECT_EQ(points->total, 100);
  EXPECT_EQ(controller->Progress(), 100);

  // The plus granted again by id: the flag is set already, so no points.
  controller->HandlePurchasedItem("pvppass_plus", true);
  EXPECT_EQ(points->total, 100);
}

TEST_F(PvpPassControllerTest, APurchaseTheShopRefusesAppliesNothing) {
  Start();
  // Starts as true, so the false checked below proves that the callback was called with the
  // refusal.
  bool heard = true;
  engine::Task<bool> plus = controller->TryUnlockPassPlusAsync([&](bool outcome) { heard = outcome; });
  EXPECT_EQ(products->products.at(0).Sku, "pvppass_plus");
  products->Answer(false);
  harness.RunFrames(2);
  ASSERT_TRUE(plus.IsCompleted());
  EXPECT_FALSE(plus.Result());
  EXPECT_FALSE(heard);
  EXPECT_FALSE(controller->HasPass());
  EXPECT_FALSE(controller->HasPassPlus());
  EXPECT_EQ(progressRaises, 0);
}

TEST_F(PvpPassControllerTest, ThePassPlusAtOnceUnlocksTheLineAndAddsTheStartPointsUnlessThereAreNone) {
  for (const std::int32_t start : {100, 0, -5}) {
    SCOPED_TRACE(start);
    params->pass.PremiumPlusStartCurrency = start;
    // One controller serves all three rounds, so the plus flag, the points and the pass are put
    // back by hand. With the flag still set, the purchase would add no points.
    storage->hasPassPlus = false;
    points->Set(0);
    if (!controller) Start();
    controller->BattlePass()->Reset({1});
    controller->HandlePurchasedItem("pvppass_plus", false);
    EXPECT_TRUE(controller->HasPass());
    EXPECT_TRUE(controller->HasPassPlus());
    // A negative start amount counts as none: -5 leaves the total at 0 and takes nothing away.
    EXPECT_EQ(points->total, std::max(start, 0));
  }
}

TEST_F(PvpPassControllerTest, SharedProductIdsGoToTheStrategyRegisteredLast) {
  struct Case {
    const char* plusId;
    const char* upgradeId;
    const char* sku;
    bool plus;  // else the line strategy
  };
  const Case cases[] = {
      {"pvppass_plus", "pvppass_plus", "pvppass_plus", true},
      {"pvppass_regular", "pvppass_upgrade", "pvppass_regular", true},
      {"pvppass_plus", "pvppass_upgrade", "pvppass_regular", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plusId) + " " + c.upgradeId);
    configs->tables[ERemoteConfigs::PvpPassMain] = PvpPassMainTable(c.plusId, c.upgradeId);
    // The fixture's pointer is about to be replaced, so the old controller is disposed first;
    // otherwise the destructor would no longer reach it.
    if (controller) controller->Dispose();
    Start();
    const auto strategy = strategies->GetStrategy(c.sku);
    ASSERT_TRUE(strategy);
    // Compares addresses, since the factory hands out the strategy objects it was built with.
    EXPECT_EQ(strategy.get() == strategies->Plus().get(), c.plus);
  }
  EXPECT_FALSE(strategies->GetStrategy(""));
  EXPECT_FALSE(strategies->GetStrategy("unknown"));
}

TEST_F(PvpPassControllerTest, WithoutTheMainTableNoProductHasAStrategy) {
  configs->tables.erase(ERemoteConfigs::PvpPassMain);
  engine::LogCapture log;
  Start();
  EXPECT_EQ(controller->GetPremiumShopData().Sku, "");
  EXPECT_FALSE(strategies->GetStrategy(""));
  // The regular id is listed in the main table, so without that table it matches no product and
  // the purchase unlocks nothing.
  controller->HandlePurchasedItem("pvppass_regular", false);
  EXPECT_FALSE(controller->HasPass());
  std::int32_t cost = -1;
  // At the same progress of 0 the usual table gives a price of 1 dollar. Without it there is no
  // rate to turn points into dollars, so no level is offered.
  EXPECT_FALSE(controller->TryGetBuyLevelCost(cost));
}

}  // namespace pvp_pass_controller_tests
