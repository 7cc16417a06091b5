/*
 * Checks the pass rules at two levels. The first tests feed plain numbers to the level calculator,
 * while the fixture tests drive a factory-built controller over a real storage, with a fixed
 * provider and a recorder in place of the grants. Most fixture tests set up a pass, raise its
 * progress, claim, and then look at the recorded grants and the stored state. The last test covers
 * product lookup across several providers. Claims name the reward's position first and the line
 * second, both counted from 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/passes/BattlePassController.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassShopItemsController.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/tests/PassTestSupport.h"

namespace battle_pass_engine_tests {

ShopData Product(const char* id, const char* sku) {
  ShopData product;
  product.ID = id;
  product.Sku = sku;
  return product;
}

using pass_tests::FixedPassProvider;
using pass_tests::LazyOf;
using pass_tests::RecordingRewards;

// One line of the requirements, in position order.
std::vector<BattlePassLineModel> Line(const std::vector<std::int32_t>& requirements) {
  // Positions are the map keys and follow the order of the argument, so an unsorted list stays
  // unsorted.
  BattlePassLineModel line;
  for (std::size_t i = 0; i < requirements.size(); ++i)
    line._rewards[static_cast<std::int32_t>(i)] = BattlePassRewardModel{"R", requirements[i], false};
  // Wrapped as the only line, so index 0 is the one valid line index in the cases below.
  return {line};
}

// Levels are counted in position order up to the first unmet requirement. In the out of order
// case, 7 points do not reach the 10 at position 0, so the 5 behind it does not count and the
// level stays 0.
TEST(BattlePassLevelsTest, CalculatePlacesTheProgressOnTheLineInPositionOrder) {
  struct Case {
    const char* name;
    std::vector<BattlePassLineModel> lines;
    std::int32_t lineIndex;
    std::int32_t progress;
    // In the inside case, progress 3 on requirements 1 to 7 gives level 3 of 7, the next level at
    // 4 and 1 point to go. Past the last level next stays at 7 and the rest becomes excess: 12 - 7
    // = 5.
    std::int32_t current, max, next, points, excess;
  };
  const Case cases[] = {
      {"inside", Line({1, 2, 3, 4, 5, 6, 7}), 0, 3, 3, 7, 4, 1, 0},
      {"on the last", Line({1, 2, 3, 4, 5, 6, 7}), 0, 7, 7, 7, 7, 0, 0},
      {"beyond the last", Line({1, 2, 3, 4, 5, 6, 7}), 0, 12, 7, 7, 7, 0, 5},
      {"below the first", Line({10, 20}), 0, 4, 0, 2, 10, 6, 0},
      {"out of order", Line({10, 5, 20}), 0, 7, 0, 3, 10, 3, 0},
      {"empty line", Line({}), 0, 7, 0, 0, 0, 0, 0},
      {"line beyond the lines", Line({1, 2}), 1, 7, 0, 0, 0, 0, 0},
      {"negative line", Line({1, 2}), -1, 7, 0, 0, 0, 0, 0},
  };
  BattlePassLevels levels;
  for (const Case& c : cases) {
    // Names the failing row, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    const BattlePassLevelInfo info = levels.Calculate(c.lines, c.lineIndex, c.progress);
    EXPECT_EQ(info.CurrentLevel(), c.current);
    EXPECT_EQ(info.MaxLevel(), c.max);
    EXPECT_EQ(info.NextLevelProgress(), c.next);
    EXPECT_EQ(info.PointsToNextLevel(), c.points);
    EXPECT_EQ(info.ExcessProgress(), c.excess);
  }
}

// An excess of 250 at 100 per reward earns 2 and leaves 50. A negative excess, or a step of 0 or
// less, gives 0 for both results and never divides.
TEST(BattlePassLevelsTest, InfiniteRewardsCountWholeStepsBeyondTheLastLevel) {
  struct Case {
    std::int32_t excess, required, earned, progress;
  };
  const Case cases[] = {{250, 100, 2, 50}, {99, 100, 0, 99}, {0, 100, 0, 0}, {-5, 100, 0, 0},
                        {250, 0, 0, 0},    {250, -1, 0, 0}};
  BattlePassLevels levels;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.excess) + " / " + std::to_string(c.required));
    EXPECT_EQ(levels.InfiniteRewardsEarned(c.excess, c.required), c.earned);
    EXPECT_EQ(levels.InfiniteRewardProgress(c.excess, c.required), c.progress);
  }
}

// A pass of two lines over a real storage: line 0 free, line 1 with an empty cell at position 1.
class EngineTest : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the storage already exists and
  // gets its model before the controller is created.
  EngineTest() {
    storage->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    provider->lines = {
        BattlePassLineSavingModel{{{"RUB_S", 10, false}, {"Seeds_S", 20, false}, {"RUB_M", 30, false}}, false},
        BattlePassLineSavingModel{{{"USD_S", 10, false}, {"", 20, false}, {"Big_Case_1", 30, false}}, false}};
    provider->products = {Product("premium", "premium")};
    // The factory returns a more general pointer, and the cast gives the tests access to the
    // concrete controller.
    controller = std::dynamic_pointer_cast<BattlePassController>(factory.Create(provider));
  }

  std::shared_ptr<BattlePassesStorage> storage = std::make_shared<BattlePassesStorage>();
  std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
  std::shared_ptr<FixedPassProvider> provider = std::make_shared<FixedPassProvider>();
  std::shared_ptr<BattlePassControllers> all = std::make_shared<BattlePassControllers>();
  // Declared after the storage, the rewards and the list it is built from, because members are
  // initialised in declaration order.
  BattlePassControllerFactory factory{LazyOf<IRewardController>(rewards), LazyOf<IBattlePassesStorage>(storage), all};
  std::shared_ptr<BattlePassController> controller;
};

TEST_F(EngineTest, TheFactoryListsEveryControllerAndSetupKeepsAnExistingPass) {
  ASSERT_EQ(all->All.size(), 1u);
  EXPECT_EQ(all->All[0], controller);
  controller->SetupBattlePass({1}, "Pass", 0);
  controller->SetProgress(25);
  ASSERT_TRUE(controller->TryClaimReward(0, 0));
  // The same setup again must not wipe a running pass: the progress of 25 and the claimed first
  // reward both survive.
  controller->SetupBattlePass({1}, "Pass", 0);
  EXPECT_EQ(controller->GetProgress(), 25);
  EXPECT_TRUE(controller->GetRewardsToShow()[0]._rewards.at(0)._isClaimed);
  EXPECT_EQ(controller->GetPremiumShopData().ID, "premium");
}

// The same reward is reported under two numbers: its position 2 as a single claim and its level 3
// when claimed with all the others.
TEST_F(EngineTest, ASingleClaimReportsThePositionAndClaimAllTheLevelNumber) {
  controller->SetupBattlePass({1}, "Pass", 0);
  controller->UnlockLine(1);
  controller->SetProgress(30);
  ASSERT_TRUE(controller->TryClaimReward(2, 1));
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].ids, std::vector<std::string>{"Big_Case_1"});
  EXPECT_EQ(rewards->claims[0].args.MechanicName, EMechanicName::BP);
  EXPECT_EQ(rewards->claims[0].args.MechanicDetail, EMechanicDetail::Paid);
  EXPECT_EQ(rewards->claims[0].args.ObjectName, "2");
  EXPECT_FALSE(rewards->claims[0].silent);
  EXPECT_FALSE(controller->TryClaimReward(2, 1));

  // Puts back the reward claimed above, so that claiming all finds both lines untouched.
  storage->UnclaimReward("Pass", 2, 1);
  std::vector<std::string> ids;
  std::vector<CurrencyOpArgs> args;
  std::vector<BattlePassCell> cells;
  ASSERT_TRUE(controller->TryGetRewardsToClaim(ids, args, &cells));
  // The empty cell of line 1 is claimed on the way and left out.
  EXPECT_EQ(ids, (std::vector<std::string>{"RUB_S", "Seeds_S", "RUB_M", "USD_S", "Big_Case_1"}));
  // Two lines of three cells give 6 claimed cells, but only 5 of them carry a reward, so ids and
  // args are one shorter than cells.
  EXPECT_EQ(cells.size(), 6u);
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[4].ObjectName, "3");
  EXPECT_EQ(args[4].MechanicDetail, EMechanicDetail::Paid);
  EXPECT_EQ(args[0].MechanicDetail, EMechanicDetail::Free);
  EXPECT_TRUE(controller->IsAllUnlockedRewadsClaimed());
  // The first call has already marked everything as claimed, so a second one finds nothing.
  EXPECT_FALSE(controller->TryGetRewardsToClaim(ids, args));
}

// With no locked lines passed to the setup there is no premium line, and PremiumLine gives -1.
TEST_F(EngineTest, AnEmptyCellIsClaimedWithoutAGrant) {
  controller->SetupBattlePass({}, "Pass", 0);
  EXPECT_EQ(controller->PremiumLine(), -1);
  // Without a locked line every line starts unlocked, and every claim is a free one.
  EXPECT_TRUE(controller->IsLineUnlocked(1));
  controller->SetProgress(20);
  // The claim succeeds and uses up the cell, yet no grant reaches the recorder.
  EXPECT_TRUE(controller->TryClaimReward(1, 1));
  EXPECT_TRUE(rewards->claims.empty());
  EXPECT_TRUE(controller->TryClaimReward(0, 1));
  EXPECT_EQ(rewards->claims.at(0).args.MechanicDetail, EMechanicDetail::Free);
}

// A failed grant must leave no trace: the claim mark is taken back and no collected event goes
// out, so the same claim works on the next try.
TEST_F(EngineTest, AGrantThatFailsLeavesTheRewardClaimable) {
  controller->SetupBattlePass({1}, "Pass", 0);
  controller->SetProgress(10);
  RewardContainerPtr collected;
  controller->OnRewardCollected().Subscribe([&](const RewardContainerPtr& reward) { collected = reward; });
  rewards->fail = true;
  EXPECT_FALSE(controller->TryClaimReward(0, 0));
  EXPECT_FALSE(controller->GetRewardsToShow()[0]._rewards.at(0)._isClaimed);
  EXPECT_FALSE(collected);
  rewards->fail = false;
  EXPECT_TRUE(controller->TryClaimReward(0, 0));
  ASSERT_TRUE(collected);
  EXPECT_EQ(*collected->Payload, std::vector<std::string>{"RUB_S"});
}

// Progress, unlocking, claims and even Reset change the model in place and raise no model change;
// only SetData does.
TEST_F(EngineTest, ResetRebuildsTheLinesAndModelChangesAreOnlyWholeReplacements) {
  int changes = 0;
  controller->SetupBattlePass({1}, "Pass", 5);
  controller->OnModelChanged().Subscribe([&] { ++changes; });
  controller->SetProgress(30);
  controller->UnlockLine(1);
  controller->TryClaimReward(0, 0);
  EXPECT_EQ(changes, 0);
  controller->Reset({1});
  // Back to the start progress of 5 given at setup, not to 0.
  EXPECT_EQ(controller->GetProgress(), 5);
  EXPECT_FALSE(controller->IsLineUnlocked(1));
  EXPECT_FALSE(controller->GetRewardsToShow()[0]._rewards.at(0)._isClaimed);
  storage->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
  EXPECT_EQ(changes, 1);
  controller->Dispose();
  storage->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
  // Dispose ends the controller's link to the storage, so the second replacement is no longer
  // passed on and the count stays at 1.
  EXPECT_EQ(changes, 1);
}

// Setup stores no entry when the provider offers no lines, and each query then has to give a
// neutral answer instead of failing.
TEST_F(EngineTest, APassWhoseProviderHasNoLinesStaysEmpty) {
  provider->lines.clear();
  controller->SetupBattlePass({1}, "Pass", 0);
  EXPECT_FALSE(storage->TryValidateBattlePass("Pass"));
  EXPECT_EQ(controller->GetProgress(), 0);
  EXPECT_FALSE(controller->IsLineUnlocked(0));
  // With no lines there is nothing left to claim, which counts as all claimed.
  EXPECT_TRUE(controller->IsAllUnlockedRewadsClaimed());
  EXPECT_TRUE(controller->GetRewardsToShow().empty());
  std::vector<std::string> ids;
  std::vector<CurrencyOpArgs> args;
  EXPECT_FALSE(controller->TryGetRewardsToClaim(ids, args));
}

// When two providers offer the same id, the one added first wins, so "a" gives first-a.
TEST(BattlePassShopItemsTest, ProductsAreFoundByIdAcrossPassesInProviderOrder) {
  auto first = std::make_shared<FixedPassProvider>();
  first->products = {Product("", "blank"), Product("a", "first-a")};
  auto second = std::make_shared<FixedPassProvider>();
  second->products = {Product("a", "second-a"), Product("b", "b")};
  engine::di::List<IBattlePassDataProvider> providers;
  providers.push_back(first);
  providers.push_back(second);
  BattlePassShopItemsController shop(providers);
  EXPECT_EQ(shop.GetBattlePassData("a")->Sku, "first-a");
  EXPECT_EQ(shop.GetBattlePassData("b")->Sku, "b");
  EXPECT_FALSE(shop.GetBattlePassData(""));
  EXPECT_FALSE(shop.GetBattlePassData("c"));
  // The full list does not merge duplicates: both products with id "a" are in it.
  EXPECT_EQ(shop.GetAvailableBattlePassItems().size(), 4u);
}

}  // namespace battle_pass_engine_tests
