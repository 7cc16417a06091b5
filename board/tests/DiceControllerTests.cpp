/*
 * Checks DiceController from two sides: the static ForceDiceSum, which turns a target sum into a
 * pair, and Roll, which reads a forced sum from the player's stats and otherwise throws two dice.
 * A ScriptedRandom stands in for the global random source, so the order and number of draws are
 * part of what is checked. The fixture shares its stats with the controller, so a test stores
 * ForcedDiceValue before Roll and reads back what is left of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "board/DiceController.h"
#include "board/tests/DiceFakes.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"

namespace dice_controller_tests {

using dice_testing::ScriptedRandom;

using Pair = std::pair<std::int32_t, std::int32_t>;

class DiceControllerTest : public ::testing::Test {
 protected:
  // Declared before dice, whose initializer copies this pointer; members are built in declaration
  // order.
  std::shared_ptr<dice_testing::FakeStats> stats = std::make_shared<dice_testing::FakeStats>();
  DiceController dice{stats};
};

TEST(DiceForceSumTest, ClosestPairHasTheSmallerDieFirst) {
  const struct {
    std::int32_t target;
    Pair pair;
  } cases[] = {{2, {1, 1}}, {3, {1, 2}}, {7, {3, 4}}, {8, {4, 4}}, {11, {5, 6}}, {12, {6, 6}}};
  for (const auto& c : cases) EXPECT_EQ(DiceController::ForceDiceSum(c.target, false), c.pair) << c.target;
}

TEST(DiceForceSumTest, RandomPicksAmongThePairsInOrderOfTheFirstDie) {
  // 7 has six pairs, (1, 6) to (6, 1); 10 has three, (4, 6) to (6, 4).
  ScriptedRandom random{0, 5, 2};
  EXPECT_EQ(DiceController::ForceDiceSum(7, true), Pair(1, 6));
  EXPECT_EQ(DiceController::ForceDiceSum(7, true), Pair(6, 1));
  EXPECT_EQ(DiceController::ForceDiceSum(10, true), Pair(6, 4));
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST(DiceForceSumTest, SumsNoPairMakesRaise) {
  for (std::int32_t target : {-3, 0, 1, 13, 40}) {
    for (bool isRandom : {false, true}) {
      try {
        DiceController::ForceDiceSum(target, isRandom);
        ADD_FAILURE() << target << " gave a pair";
      } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid target sum");
      }
    }
  }
}

TEST_F(DiceControllerTest, WithoutAForcedSumEachDieIsDrawnAloneDieAFirst) {
  ScriptedRandom random{2, 5};
  EXPECT_EQ(dice.Roll(true), Pair(2, 5));
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), 0);
}

TEST_F(DiceControllerTest, AForcedSumIsUsedOnceThenTheDiceAreRandomAgain) {
  stats->SetStat(EPlayerStatInt::ForcedDiceValue, 12);
  // The first draw picks the pair even though 12 has only one, index 0; the two 3s are then the
  // dice of the second roll.
  ScriptedRandom random{0, 3, 3};
  EXPECT_EQ(dice.Roll(true), Pair(6, 6));
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), -1);
  EXPECT_EQ(dice.Roll(true), Pair(3, 3));
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DiceControllerTest, AForcedSumWithFixedSidesGivesTheClosestPair) {
  stats->SetStat(EPlayerStatInt::ForcedDiceValue, 9);
  EXPECT_EQ(dice.Roll(false), Pair(4, 5));
}

TEST_F(DiceControllerTest, AStoredSumNoPairMakesIsDroppedWithAWarningAndTheDiceAreThrown) {
  for (std::int32_t stored : {1, 13}) {
    stats->SetStat(EPlayerStatInt::ForcedDiceValue, stored);
    engine::LogCapture log;
    // Just two draws are scripted: the refused sum must use none, or the dice would not come out
    // as 4 and 1.
    ScriptedRandom random{4, 1};
    Pair rolled;
    ASSERT_NO_THROW(rolled = dice.Roll(true)) << stored;
    EXPECT_EQ(rolled, Pair(4, 1));
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), -1);
    EXPECT_TRUE(log.ContainsPart("[DiceController] The forced dice sum " + std::to_string(stored)));
  }
}

}  // namespace dice_controller_tests
