/*
 * Runs the Dromak pass controller and its developer commands against real config providers, saves
 * and economy, with recording fakes for rewards, store purchases and unlock conditions. PassTest
 * fills three config tables and two empty saves; Build then reads the tables and wires a
 * controller, and Start also initializes it. Progress arrives on two paths: Credit goes through
 * the currency balance the controller watches, while SetProgress writes to the inner pass
 * directly. The saves outlive a controller, so several tests build a second one over the same
 * saves to act out a restart, a new season or a changed table. PassCheatsTest adds a console on
 * top and drives the same controller by text commands.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/dromakpass/DromakPassCheats.h"
#include "features/passes/dromakpass/DromakPassController.h"
#include "features/passes/dromakpass/DromakPassDataProvider.h"
#include "features/passes/dromakpass/DromakPassMainDataProvider.h"
#include "features/passes/dromakpass/DromakPassRewardDataProvider.h"
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/DromakPassStorage.h"
#include "features/passes/tests/PassTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "startup/foundation/GameConfigSO.h"

namespace dromak_pass_controller_tests {

using engine::DateTime;
using pass_tests::BlankStats;
using pass_tests::HeldPurchases;
using pass_tests::LazyOf;
using pass_tests::RecordingRewards;

// Answers every unlock question with one shared flag, whatever id is asked about, so a test opens
// or closes the whole pass by setting satisfied before Start.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override {
    asked.emplace_back(id);
    return satisfied;
  }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return satisfied; }
  bool satisfied = true;
  std::vector<std::string> asked;
};

// Builds the main settings table as JSON text. The boost is pasted in unquoted, so it must be a
// valid JSON number such as 0.25, while plusId lands between quotes. Passing the regular pass's id
// as plusId produces a table with a repeated product id.
std::string MainTable(const std::string& boost, int bonus, int unlockCondition = 0,
                      const std::string& plusId = "dromakpass_plus") {
  return R"([{"Name":"PaylableDromakPassExp","Value":100},{"Name":"UnlockCondition","Value":)" +
         std::to_string(unlockCondition) + R"(},{"Name":"PassPlusExpBoost","Value":)" + boost +
         R"(},{"Name":"PassPlusExpBonus","Value":)" + std::to_string(bonus) +
         R"(},{"Name":"DromakPassBasicIapId","Value":"dromakpass_regular"},{"Name":"DromakPassPlusIapId","Value":")" +
         plusId + R"("},{"Name":"DromakPassUpgradeIapId","Value":"dromakpass_upgrade"}])";
}

// Levels at 100, 250 and 450 with a bonus reward every 200 beyond; season "s1" in the first quarter of
// 2026 and "s2" in the second. The game clock starts inside "s1"; the save is fresh.
class PassTest : public ::testing::Test {
 protected:
  PassTest() : harness(1.0) {
    // The game time is global state, so it is reset here before the clock is set and again in the
    // destructor, which keeps one test's date out of the next.
    TimeManager::ResetForTests();
    harness.clock().SetUtcNow(DateTime(2026, 2, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<BlankStats>());
    container.Install<ServiceLocatorInstaller>();
    // What the developer commands look up.
    container.Bind<IDromakPassController>().FromMethod([this]() -> std::shared_ptr<IDromakPassController> { return controller; });
    container.Bind<IDromakPassSeasonDataProvider>().FromInstance(seasons);
    container.Bind<IDromakPassStorage>().FromInstance(storage);
    container.Bind<IDromakPassDataProvider>().FromInstance(data);
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    // Both saves get empty models before any controller exists. Tests that need a clean pass
    // partway through repeat these two calls.
    passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    storage->SetData(ModelObject::Of(std::make_shared<DromakPassSavingModel>()));
    configs->tables[ERemoteConfigs::DromakPassMain] = MainTable("0.25", 500);
    configs->tables[ERemoteConfigs::DromakPassSeasons] = R"([
      {"EventID":"s1","StartDate":"2026-01-01 00:00:00","EndDate":"2026-03-31 23:59:59","RewardsGroupID":"g"},
      {"EventID":"s2","StartDate":"2026-04-01 00:00:00","EndDate":"2026-06-30 23:59:59","RewardsGroupID":"g"}])";
    // BPexp is the price of one level, not a running total: 100, then 100 + 150 = 250, then 250 +
    // 200 = 450. The Level 0 row is no level; it carries the bonus reward and its step of 200.
    configs->tables[ERemoteConfigs::DromakPassRewards] = R"([
      {"RewardsGroupID":"g","Level":1,"BPexp":100,"RewardsFree":"RUB_S","RewardsPass":"USD_S"},
      {"RewardsGroupID":"g","Level":2,"BPexp":150,"RewardsFree":"RUB_M","RewardsPass":""},
      {"RewardsGroupID":"g","Level":3,"BPexp":200,"RewardsFree":"RUB_L","RewardsPass":"USD_L"},
      {"RewardsGroupID":"g","Level":0,"BonusEventID":1,"BonusBPexp":200,"BonusReward":"Common_Case_1"}])";
  }
  ~PassTest() override {
    // The controller is null if a test never built one. Some tests have already disposed theirs by
    // now, so Dispose has to stand a second call.
    if (controller) controller->Dispose();
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
    TimeManager::ResetForTests();
  }

  // Reads the tables and builds the pass as the container would, not yet started.
  void Build() {
    // The tables are read again on each Build, so a test changes configs->tables first and calls
    // Build or Start afterwards.
    main->InitializeConfig();
    seasons->InitializeConfig();
    rewardRows->InitializeConfig();
    auto lazyData = LazyOf<IDromakPassDataProvider>(data);
    auto lazyProducts = LazyOf<IProductsManager>(products);
    auto lazyStorage = LazyOf<IDromakPassStorage>(storage);
    auto strategies = std::make_shared<DromakPassPurchaseStrategyFactory>(
        std::make_shared<RegularPassPurchaseStrategy>(lazyData, lazyProducts),
        std::make_shared<PassPlusPurchaseStrategy>(lazyData, lazyProducts, lazyStorage),
        std::make_shared<UpgradePurchaseStrategy>(lazyData, lazyProducts, lazyStorage), lazyData);
    // Each Build makes a new set of inner pass controllers. What a rebuilt controller knows of
    // earlier progress therefore comes from the passes and storage saves, which the fixture keeps.
    auto factory = std::make_shared<BattlePassControllerFactory>(
        LazyOf<IRewardController>(rewards), LazyOf<IBattlePassesStorage>(passes), std::make_shared<BattlePassControllers>());
    controller = std::make_shared<DromakPassController>(
        factory, std::make_shared<BattlePassLevels>(), rewards, lazyData,
        LazyOf<IDromakPassSeasonDataProvider>(seasons), lazyStorage,
        LazyOf<IUniversalConditionsController>(conditions), strategies);
    // Both handlers write to one journal, so it shows the order of the two events and not just
    // their number.
    controller->OnLevelUp().Subscribe([this] { journal.push_back("level"); });
    controller->OnProgressChanged().Subscribe([this] { journal.push_back("progress"); });
  }
  // Clearing the journal last drops whatever initialization raised, so a test sees just the events
  // of its own steps.
  void Start() {
    Build();
    controller->Initialize();
    journal.clear();
  }
  // Goes through the economy, so the balance changes and the controller turns the gain into
  // progress, with the Pass Plus boost if that is owned.
  static void Credit(std::int32_t amount) { Economy::Add(CurrencyContainer::BPexp(amount)); }
  // Writes the balance straight into the economy save instead of adding to it, so the amount given
  // is the amount held afterwards.
  static void SetUsd(std::int32_t amount) {
    ServiceLocator::Instance()->Get<IEconomyStorage>()->SetCurrency({EItemType::USD, amount});
  }
  // Sets the inner pass's progress outright. The BPexp balance stays as it was and no boost
  // applies, which lets tests place the pass at an exact number. The controller must have been
  // built first.
  void SetProgress(std::int32_t progress) { controller->BattlePass()->SetProgress(progress); }
  // Puts the clock at noon UTC of the given day, well away from the season edges at midnight.
  void MoveTo(int year, int month, int day) {
    harness.clock().SetUtcNow(DateTime(year, month, day, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  }

  testing_support::Harness harness;
  engine::di::Container container;
  Economy* economy = nullptr;
  // Declaration order matters from here on: members are initialized from top to bottom, and the
  // providers take earlier members as constructor arguments. configs feeds main, seasons and
  // rewardRows, rewardRows also needs seasons, and data needs main and rewardRows.
  std::shared_ptr<pass_tests::TablesConfigs> configs = std::make_shared<pass_tests::TablesConfigs>();
  std::shared_ptr<DromakPassMainDataProvider> main = std::make_shared<DromakPassMainDataProvider>(configs);
  std::shared_ptr<DromakPassSeasonDataProvider> seasons = std::make_shared<DromakPassSeasonDataProvider>(configs);
  std::shared_ptr<DromakPassRewardDataProvider> rewardRows =
      std::make_shared<DromakPassRewardDataProvider>(configs, seasons);
  std::shared_ptr<DromakPassDataProvider> data = std::make_shared<DromakPassDataProvider>(main, rewardRows);
  std::shared_ptr<BattlePassesStorage> passes = std::make_shared<BattlePassesStorage>();
  std::shared_ptr<DromakPassStorage> storage = std::make_shared<DromakPassStorage>();
  std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
  std::shared_ptr<HeldPurchases> products = std::make_shared<HeldPurchases>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  // Null until Build. The container binding reads this member at lookup time, so the commands
  // reach the controller of the latest Build.
  std::shared_ptr<DromakPassController> controller;
  std::vector<std::string> journal;
};

TEST_F(PassTest, AFreshStartSavesTheSeasonsTwoLinesWithThePassLineLocked) {
  Credit(70);  // held before the start: never counted
  Start();
  // The pass save is filed under this exact key, so a changed key would leave existing progress
  // behind.
  const BattlePassSavingModel* pass = passes->GetBattlePassSavingModel("DromakPassController");
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->Progress, 0);
  ASSERT_EQ(pass->Lines.size(), 2u);
  EXPECT_TRUE(pass->Lines[0].IsUnlocked);
  EXPECT_FALSE(pass->Lines[1].IsUnlocked);
  EXPECT_EQ(storage->LastSeasonEventId(), "s1");
  EXPECT_FALSE(controller->HasRegularPass());
  EXPECT_TRUE(controller->HasActiveSeason());
  // From noon on 1 February to the last second of 31 March this is 58 days and 11:59:59.
  EXPECT_EQ(controller->GetTimeUntilSeasonEnd(), DateTime(2026, 3, 31, 23, 59, 59, 0, engine::DateTimeKind::Utc) -
                                                       TimeManager::UtcNow());
}

// Progress follows increases of the balance, measured from the last balance seen. The loss of 50
// takes the balance from 60 to 10 and leaves progress at 60; the next 30 make the balance 40 and
// progress 90. Measuring from the highest balance instead would count nothing for those 30.
TEST_F(PassTest, OnlyGainsCountAndRefreshesOrASecondStartNeverAddProgressAgain) {
  Start();
  Credit(60);
  EXPECT_EQ(controller->Progress(), 60);
  Economy::Add(CurrencyContainer::BPexp(-50));
  EXPECT_EQ(controller->Progress(), 60) << "a loss lowers nothing";
  Credit(30);
  EXPECT_EQ(controller->Progress(), 90) << "measured from the lowered balance";
  // A reload of the economy save that holds more BPexp redraws it without a change.
  ServiceLocator::Instance()->Get<IEconomyStorage>()->SetCurrency({EItemType::BPexp, 500});
  Economy::Refresh();
  // The second Initialize must not subscribe twice. If it did, the 10 credited below would count
  // double and give 110 instead of 100.
  controller->Initialize();
  EXPECT_EQ(controller->Progress(), 90);
  Credit(10);
  EXPECT_EQ(controller->Progress(), 100);
  // A restored pass save is a new starting point too.
  auto restored = std::make_shared<BattlePassesModel>(*passes->GetData().As<BattlePassesModel>());
  passes->SetData(ModelObject::Of(restored));
  ServiceLocator::Instance()->Get<IEconomyStorage>()->SetCurrency({EItemType::BPexp, 900});
  // The save is set again after the balance jumped from 510 to 900. Those 390 must not count,
  // because setting a save restarts the measuring from the balance held then; the next 5 do count,
  // giving 105.
  passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>(*restored)));
  Credit(5);
  EXPECT_EQ(controller->Progress(), 105);
}

// The gain is multiplied by one plus the boost and the fraction is cut off: 3 * 1.5 = 4.5 adds 4,
// and 40 at a boost of 0.1 adds 44.
TEST_F(PassTest, PassPlusBoostsGainsTruncatedInSinglePrecision) {
  struct Case {
    const char* boost;
    std::int32_t gain, added;
  };
  const Case cases[] = {{"0.25", 100, 125}, {"0.5", 3, 4}, {"0.1", 40, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boost);
    // The bonus is 0 here, so buying Pass Plus adds no progress of its own and the final number is
    // the boosted gain alone.
    configs->tables[ERemoteConfigs::DromakPassMain] = MainTable(c.boost, 0);
    main->InitializeConfig();
    controller.reset();
    // New saves give each case a pass with no progress and nothing bought. The BPexp balance does
    // carry over from case to case, which is harmless since a start ignores what is already held.
    passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    storage->SetData(ModelObject::Of(std::make_shared<DromakPassSavingModel>()));
    Start();
    controller->HandlePurchasedItem("dromakpass_plus", true);
    ASSERT_TRUE(controller->HasPremiumPass());
    Credit(c.gain);
    EXPECT_EQ(controller->Progress(), c.added);
    controller->Dispose();
  }
}

// The order inside the grant matters: the bonus of 500 is credited before Pass Plus is marked as
// owned. Marked first, the bonus would be boosted by 0.2 to 600. The 50 credited afterwards is
// boosted, 50 * 1.2 = 60, which gives 560.
TEST_F(PassTest, BuyingPassPlusCreditsItsBonusUnboostedAndMarksItAfterwards) {
  configs->tables[ERemoteConfigs::DromakPassMain] = MainTable("0.2", 500);
  Start();
  std::vector<std::string> seen;
  // The callback notes both the outcome and whether the pass was open at that moment, which fixes
  // the order of telling and granting.
  engine::Task<bool> bought = controller->TryUnlockPassPlusAsync([&](bool outcome) {
    seen.push_back(std::string(outcome ? "true" : "false") + (controller->HasRegularPass() ? " unlocked" : " locked"));
  });
  // The fake store holds the request until Answer is called, so its arguments can be checked while
  // the purchase is still open.
  ASSERT_EQ(products->pending.size(), 1u);
  const ProductPurchaseArgs& args = products->pending[0];
  EXPECT_EQ(products->products[0].Sku, "dromakpass_plus");
  EXPECT_EQ(args.PurchaseFrom, "DromakPassScreenView");
  EXPECT_EQ(args.WindowId, "dromak_pass");
  EXPECT_EQ(args.PurchaseSection, "SpecialOffers");
  EXPECT_EQ(args.PurchaseDiscount, 0);
  EXPECT_EQ(args.MechanicDetail, 103);
  EXPECT_EQ(args.MechanicName, 0);
  products->Answer(true);
  // The awaiting task goes on during frames, so the harness has to run some before the result is
  // read.
  harness.RunFrames(2);
  ASSERT_TRUE(bought.IsCompleted());
  EXPECT_TRUE(bought.Result());
  EXPECT_EQ(seen, std::vector<std::string>{"true locked"}) << "told before the grant";
  EXPECT_TRUE(controller->HasRegularPass());
  EXPECT_TRUE(controller->HasPremiumPass());
  EXPECT_TRUE(storage->HasPassPlus());
  EXPECT_EQ(controller->Progress(), 500);
  // The bonus goes through the economy, so it shows both in the balance and in progress. A bought
  // level differs: it raises progress and leaves the balance alone.
  EXPECT_EQ(Economy::Get(EItemType::BPexp).amount, 500);
  Credit(50);
  EXPECT_EQ(controller->Progress(), 560);
}

// First a purchase the store refuses, then grants made by product id without any store request.
// The regular pass opens the line, and the upgrade on top of it adds Pass Plus with its 500 bonus.
TEST_F(PassTest, ARefusedPurchaseGrantsNothingAndTheUpgradeKeepsAnUnlockedLine) {
  Start();
  std::vector<bool> outcomes;
  engine::Task<bool> regular = controller->TryUnlockPremiumAsync([&](bool outcome) { outcomes.push_back(outcome); });
  products->Answer(false);
  harness.RunFrames(2);
  EXPECT_FALSE(regular.Result());
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(controller->HasRegularPass());

  controller->HandlePurchasedItem("dromakpass_regular", false);
  EXPECT_TRUE(controller->HasRegularPass());
  EXPECT_FALSE(controller->HasPremiumPass());
  // An unknown or empty product id must change nothing, since ids from other parts of the shop
  // could be handed in as well.
  controller->HandlePurchasedItem("unknown", false);
  controller->HandlePurchasedItem("", false);
  EXPECT_FALSE(controller->HasPremiumPass());
  controller->HandlePurchasedItem("dromakpass_upgrade", false);
  EXPECT_TRUE(controller->HasPremiumPass());
  EXPECT_EQ(controller->Progress(), 500);
  // The table's fraction of 0.25 is shown as a whole percentage.
  EXPECT_EQ(controller->GetPassPlusExpBoostPercent(), 25);
}

TEST_F(PassTest, AMissingOrRepeatedProductIdIsLoggedAndItsPurchaseAnswersFalse) {
  configs->tables[ERemoteConfigs::DromakPassMain] = MainTable("0.25", 500, 0, "dromakpass_regular");
  // The capture has to exist before Start, because the complaints about product ids are logged
  // while the controller is being built and started. It stays open for the second start too.
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(log.ContainsPart("DromakPassPlusIapId repeats the product id 'dromakpass_regular'")) << log.Dump();
  // This table names no product ids at all, which turns the repeated id of the first half into
  // missing ones.
  configs->tables[ERemoteConfigs::DromakPassMain] = R"([{"Name":"PaylableDromakPassExp","Value":100}])";
  main->InitializeConfig();
  controller.reset();
  Start();
  EXPECT_TRUE(log.ContainsPart("DromakPassBasicIapId has no product id")) << log.Dump();
  std::vector<bool> outcomes;
  engine::Task<bool> bought = controller->TryUnlockPremiumAsync([&](bool outcome) { outcomes.push_back(outcome); });
  // Without a product id there is nothing to ask the store. The task is finished on return, with
  // no frames run, the callback has heard false and no request is pending.
  ASSERT_TRUE(bought.IsCompleted());
  EXPECT_FALSE(bought.Result());
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(products->pending.empty());
}

// From 240 a gain of 20 reaches 260 and crosses level 2 at 250, so both events come, the level
// first. A handler of the progress event can then rely on the new level having been announced.
TEST_F(PassTest, ALevelUpIsRaisedBeforeTheProgressChange) {
  Start();
  SetProgress(240);
  EXPECT_EQ(controller->CurrentLevel(), 1);
  controller->AddBPexp(20);
  EXPECT_EQ(controller->CurrentLevel(), 2);
  // The journal was not cleared after SetProgress, so this list also shows that the direct write
  // raised neither event.
  EXPECT_EQ(journal, (std::vector<std::string>{"level", "progress"}));
  journal.clear();
  controller->AddBPexp(10);
  // Adding zero is no change and raises nothing; the one entry comes from the 10 before it.
  controller->AddBPexp(0);
  EXPECT_EQ(journal, std::vector<std::string>{"progress"});
}

// One dollar buys 100 progress and a started hundred costs a full dollar. At 240 the missing 10
// cost 1, at 0 the missing 100 cost 1, and at 100 the missing 150 cost 2.
TEST_F(PassTest, ALevelCostsTheMissingProgressInWholeDollars) {
  Start();
  SetUsd(1);
  struct Case {
    std::int32_t progress, cost;
    bool affordable;
  };
  const Case cases[] = {{240, 1, true}, {0, 1, true}, {100, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    SetProgress(c.progress);
    // Starts at -1 so that a call which leaves the out parameter untouched is noticed.
    std::int32_t cost = -1;
    // True means that a next level exists, not that the player can pay for it; at progress 100 it
    // holds although the level is too dear. CanBuyLevel answers the second question and reports
    // the same cost.
    EXPECT_TRUE(controller->TryGetBuyLevelCost(cost));
    EXPECT_EQ(cost, c.cost);
    EXPECT_EQ(controller->CanBuyLevel(cost), c.affordable);
    EXPECT_EQ(cost, c.cost);
  }
  std::int32_t cost = 0;
  // A refused purchase still reports the price and leaves progress as it was.
  EXPECT_FALSE(controller->TryBuyLevel(cost)) << "2 USD with 1 held";
  EXPECT_EQ(cost, 2);
  EXPECT_EQ(controller->Progress(), 100);
  SetUsd(5);
  EXPECT_TRUE(controller->TryBuyLevel(cost));
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, 3);
  // Progress is raised exactly to the next level, 100 to 250. The 50 by which two dollars exceed
  // the missing 150 are not credited.
  EXPECT_EQ(controller->Progress(), 250);
  EXPECT_EQ(Economy::Get(EItemType::BPexp).amount, 0) << "bought progress goes straight into the pass";
  // At level 2 the next rewards are those of level 3, the free one first and the pass one second.
  const auto next = controller->GetNextLevelRewardIds();
  EXPECT_EQ(next.first, std::optional<std::string>("RUB_L"));
  EXPECT_EQ(next.second, std::optional<std::string>("USD_L"));
}

// The last level is at 450, so 1000 is 550 beyond it. With a step of 200 that makes two bonus
// rewards and 150 towards a third.
TEST_F(PassTest, PastTheLastLevelNoLevelIsSoldAndBonusRewardsAreEarned) {
  Start();
  SetUsd(100);
  SetProgress(1000);
  std::int32_t cost = -1;
  EXPECT_FALSE(controller->TryGetBuyLevelCost(cost));
  // With no level left to sell, the calls report false and set the cost to 0 instead of leaving
  // the earlier value.
  EXPECT_EQ(cost, 0);
  EXPECT_FALSE(controller->CanBuyLevel(cost));
  EXPECT_EQ(cost, 0);
  EXPECT_FALSE(controller->TryBuyLevel(cost));
  EXPECT_EQ(cost, 0);
  EXPECT_EQ(controller->GetNextLevelRewardIds(), std::make_pair(std::optional<std::string>(), std::optional<std::string>()));

  EXPECT_EQ(controller->GetInfiniteRewardCount(), 2);
  EXPECT_EQ(controller->GetInfiniteRewardProgress(), 150);
  controller->ClaimInfiniteRewards();
  ASSERT_EQ(rewards->claims.size(), 1u);
  // Two earned rewards are granted in one claim, with the id repeated for each. Each entry has
  // arguments of its own, and the object names count from 1, so index 1 is InfiniteReward_2.
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"Common_Case_1", "Common_Case_1"}));
  ASSERT_EQ(rewards->claims[0].perReward.size(), 2u);
  EXPECT_EQ(rewards->claims[0].perReward[1].ObjectName, "InfiniteReward_2");
  EXPECT_EQ(rewards->claims[0].perReward[1].MechanicDetail, EMechanicDetail::DromakPass);
  EXPECT_FALSE(rewards->claims[0].silent);
  // Claiming pays with progress: 1000 - 2 * 200 = 600. The 150 beyond the last level remain, too
  // little for another reward, so a repeated claim cannot pay out twice.
  EXPECT_EQ(controller->Progress(), 600);
  EXPECT_EQ(controller->GetClaimedInfiniteRewardsCount(), 2);
  EXPECT_EQ(controller->GetInfiniteRewardCount(), 0);
}

// Rewards may be marked as claimed only after the grant has succeeded, or a failed grant would
// lose them. The first attempt fails and leaves everything claimable, and the second pays out.
TEST_F(PassTest, ClaimAllBundlesTheRewardsAndAFailedGrantLeavesThemClaimable) {
  Start();
  SetProgress(250);
  EXPECT_TRUE(controller->CanClaimReward());
  rewards->fail = true;
  controller->ClaimAllRewards();
  EXPECT_TRUE(controller->CanClaimReward());
  rewards->fail = false;
  controller->ClaimAllRewards();
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].title, "Main/calendarbonus.all_rewards");
  // Progress 250 reaches levels 1 and 2. The pass line is still locked, so USD_S of level 1 is
  // missing from the bundle.
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"RUB_S", "RUB_M"}));
  EXPECT_EQ(rewards->claims[0].args.MechanicName, EMechanicName::CalendarBonus);
  EXPECT_EQ(rewards->claims[0].args.MechanicDetail, EMechanicDetail::AllRewards);
  EXPECT_FALSE(rewards->claims[0].args.FireEvent);
  EXPECT_FALSE(controller->CanClaimReward());
  // The first reward went out with the bundle, so claiming it singly is refused.
  EXPECT_FALSE(controller->TryClaimReward({0, 0}));
}

// Each case plays part of season s1, disposes the controller, moves to s2 and starts again over
// the same saves. If old rewards can still be claimed, the reset waits until they are handed out;
// otherwise the new season begins during Initialize.
TEST_F(PassTest, ASeasonChangeHandsTheOldRewardsOutOrStartsOverAtOnce) {
  struct Case {
    const char* name;
    const char* savedSeason;
    std::int32_t progress;
    bool claimOldRewards;
    bool unlocked;
    bool pending;        // the old rewards wait for their hand-out
    const char* stored;  // LastSeasonEventId after the check
    std::int32_t progressAfter;
  };
  // The stored season tells the outcomes apart. While rewards wait it stays s1, so the change is
  // not forgotten. An unavailable pass is reset without a hand-out, and a save with no recorded
  // season takes on s2 and keeps its 120 progress.
  const Case cases[] = {
      {"claimable rewards", "s1", 120, false, true, true, "s1", 120},
      {"nothing to claim", "s1", 120, true, true, false, "s2", 0},
      {"pass not available", "s1", 120, false, false, false, "s2", 0},
      {"no season recorded", "", 120, false, true, false, "s2", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller.reset();
    rewards->claims.clear();
    MoveTo(2026, 2, 1);
    passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    storage->SetData(ModelObject::Of(std::make_shared<DromakPassSavingModel>()));
    configs->tables[ERemoteConfigs::DromakPassMain] = MainTable("0.25", 500, c.unlocked ? 0 : 7);
    main->InitializeConfig();
    conditions->satisfied = c.unlocked;
    Start();
    SetProgress(c.progress);
    // Opens the pass line, so the old rewards include one from each line, and sets Pass Plus, so
    // its removal can be checked.
    controller->HandlePurchasedItem("dromakpass_plus", false);
    // The purchase above credited its bonus of 500, which would leave progress at 620, past the
    // last level. Setting it again brings the case back to 120, where level 1 alone is reached.
    SetProgress(c.progress);
    if (c.claimOldRewards) controller->ClaimAllRewards();
    rewards->claims.clear();
    // Replaces the season that Start recorded with the one the case asks for.
    storage->SetLastSeasonEventId(c.savedSeason);
    controller->Dispose();

    MoveTo(2026, 4, 10);
    int announced = 0;
    Build();
    // The event is raised during Initialize, so the handler must be in place first. This is why
    // the test calls Build and Initialize separately instead of Start.
    controller->OnPreviousSeasonRewardsBecameAvailable().Subscribe([&] { ++announced; });
    controller->Initialize();
    EXPECT_EQ(controller->HasPreviousSeasonRewardsToShow(), c.pending);
    EXPECT_EQ(announced, c.pending ? 1 : 0);
    EXPECT_EQ(storage->LastSeasonEventId(), c.stored);
    EXPECT_EQ(controller->Progress(), c.progressAfter);
    if (!c.pending) {
      EXPECT_FALSE(controller->TryShowPreviousSeasonRewards());
      controller->Dispose();
      continue;
    }
    EXPECT_TRUE(controller->TryShowPreviousSeasonRewards());
    ASSERT_EQ(rewards->claims.size(), 1u);
    EXPECT_EQ(rewards->claims[0].title, "Main/season_end_rewards");
    // At 120 level 1 is reached on both lines, so its free and pass rewards come in one claim.
    EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"RUB_S", "USD_S"}));
    EXPECT_EQ(rewards->claims[0].args.MechanicDetail, EMechanicDetail::DromakPass);
    // The hand-out also finishes the season change: progress, both passes and the Pass Plus mark
    // are cleared and s2 is recorded. A second call finds nothing to show.
    EXPECT_EQ(controller->Progress(), 0);
    EXPECT_FALSE(controller->HasRegularPass());
    EXPECT_FALSE(controller->HasPremiumPass());
    EXPECT_FALSE(storage->HasPassPlus());
    EXPECT_EQ(storage->LastSeasonEventId(), "s2");
    EXPECT_FALSE(controller->TryShowPreviousSeasonRewards());
    controller->Dispose();
  }
}

// ----- The developer commands -----

class PassCheatsTest : public PassTest {
 protected:
  // A Stage environment is needed for the commands to be registered. The controller does not exist
  // yet at this point, so commands that use it need Start first.
  PassCheatsTest() {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = EBuildEnvironment::Stage;
    cheats = std::make_unique<DromakPassCheats>(console, config);
  }
  // Gives the last line a command printed, or an empty string if it printed none. Failures arrive
  // the same way, as a line beginning with "Error:".
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    return result.lines.empty() ? std::string() : result.lines.back();
  }

  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<DromakPassCheats> cheats;
};

// The lists are compared as vectors, so the order of registration counts as well as the names.
TEST_F(PassCheatsTest, OnlyADevOrStageBuildRegistersTheTenCommands) {
  const std::vector<std::string> expected{"bpexp_add", "bpexp_set", "dromakpass_open", "dromakpass_claimall",
                                          "dromakpass_unlock_regular", "dromakpass_unlock_plus",
                                          "dromakpass_unlock_upgrade", "dromakpass_season_end", "dromakpass_info",
                                          "dromakpass_buy_level"};
  for (EBuildEnvironment environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    SCOPED_TRACE(engine::Enum::ToString(environment));
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    auto own = std::make_shared<engine::console::DebugConsole>();
    DromakPassCheats registering(own, config);
    std::vector<std::string> names;
    // The help command is left out of the comparison; otherwise the Prod list could not be matched
    // with an empty one.
    for (const auto& command : own->Commands())
      if (command.name != "help") names.push_back(command.name);
    EXPECT_EQ(names, environment == EBuildEnvironment::Prod ? std::vector<std::string>{} : expected);
  }
}

// The command fakes a season change by storing the current id with _qa_prev added. That matches no
// current season, so the next check treats the save as belonging to an older one.
TEST_F(PassCheatsTest, TheSeasonEndMarksTheSaveAsLastSeasonsOrRefusesAWrongModeStoringNothing) {
  Start();
  ASSERT_EQ(storage->LastSeasonEventId(), "s1");
  EXPECT_EQ(Run("dromakpass_season_end x"), "Error: ArgumentException: mode: restart|now, got x");
  EXPECT_EQ(storage->LastSeasonEventId(), "s1");

  engine::LogCapture log;
  EXPECT_EQ(Run("dromakpass_season_end restart"), "[DromakPassCheats] season_end mode=restart last=s1_qa_prev current=s1");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[DromakPassCheats] season_end mode=restart last=s1_qa_prev current=s1"))
      << log.Dump();
  EXPECT_EQ(storage->LastSeasonEventId(), "s1_qa_prev");
  EXPECT_FALSE(controller->HasPreviousSeasonRewardsToShow()) << "restart leaves the check to the next start";

  // "now" runs the start's check at once: a reached reward waits for its hand-out.
  SetProgress(120);
  Run("dromakpass_season_end now");
  EXPECT_TRUE(controller->HasPreviousSeasonRewardsToShow());
  // The stored id stays as it is while the reward waits, just as in a real season change.
  EXPECT_EQ(storage->LastSeasonEventId(), "s1_qa_prev");

  // Season s2 ended on 30 June, so on 10 July no season is active. The command refuses and keeps
  // the stored id.
  MoveTo(2026, 7, 10);
  EXPECT_EQ(Run("dromakpass_season_end restart"),
            "Error: InvalidOperationException: Нет активного сезона пропуска — смене сезона не с чего начаться");
  EXPECT_EQ(storage->LastSeasonEventId(), "s1_qa_prev");
}

TEST_F(PassCheatsTest, ExpSetCreditsOnlyTheDifferenceAndTheInfoLinePrintsTheStateInOrder) {
  Start();
  Run("bpexp_add 120");
  EXPECT_EQ(controller->Progress(), 120);
  int credits = 0;
  // Counts the credits themselves, because a credit of zero would not show in the balance.
  const auto token = Economy::OnCurrencyAdded.Subscribe([&](EItemType, std::int32_t, const CurrencyOpArgs& args) {
    ++credits;
    EXPECT_EQ(args.MechanicName, EMechanicName::Error);
    EXPECT_EQ(args.MechanicDetail, EMechanicDetail::Error);
  });
  Run("bpexp_set 120");
  EXPECT_EQ(credits, 0);
  // Setting 300 with 120 held credits the missing 180, so progress ends at 300 too and not at 420.
  Run("bpexp_set 300");
  // The event is static and the handler refers to a local counter, so it must be removed before
  // the test returns.
  Economy::OnCurrencyAdded.Unsubscribe(token);
  EXPECT_EQ(credits, 1);
  EXPECT_EQ(Economy::Get(EItemType::BPexp).amount, 300);
  EXPECT_EQ(controller->Progress(), 300);

  // Progress 300 lies between 250 and 450, hence level 2. Claimable is 1 although no pass was
  // bought, because the free rewards are waiting.
  EXPECT_EQ(Run("dromakpass_info"),
            "[DromakPassCheats] info season=s1 end=2026-03-31T23:59:59 last=s1 unlocked=1 progress=300 level=2 "
            "regular=0 plus=0 claimable=1 infinite=0 pending_prev=0");
  // Outside a season the season and its end are printed as dashes, while the saved values are
  // still shown.
  MoveTo(2026, 7, 10);
  EXPECT_TRUE(Run("dromakpass_info").starts_with("[DromakPassCheats] info season=- end=- last=s1 unlocked=1"));
}

}  // namespace dromak_pass_controller_tests
