/*
 * Plays dice throws on a virtual clock with scripted random values and checks the faces shown, the
 * moment of landing and the clean-up afterwards. The first fixture drives a simulator directly;
 * the second puts the roll animator in front of it, with a board ring and a hero, so that one call
 * goes from the drawn faces through the throw to the report. The scripted values are used up in
 * draw order, so each script also fixes how many draws a throw makes and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/DiceController.h"
#include "board/DiceRollAnimator.h"
#include "board/DiceSimulator.h"
#include "board/DiceTemplate.h"
#include "board/tests/BoardFixture.h"
#include "board/tests/DiceFakes.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace dice_simulator_tests {

using dice_testing::ScriptedRandom;

// The horizontal texture offset is what selects the face, so the tests read the shown value from
// it: a 3 gives 3 / 6 = 0.5.
float OffsetOf(const DiceSimulator& dice, int die) {
  return dice.DiceMaterial(die)->mainTextureOffset().x;
}

class DiceSimulatorTest : public ::testing::Test {
 protected:
  DiceSimulatorTest() : dice(DiceTemplate::Build(engine::GameObject::Create("Board").transform())) {
    dice.Init();
  }

  // Both objects have to be active, since `activeSelf` tells nothing about a parent's state.
  bool Shown() const { return dice.container->activeSelf() && dice.diceRoot->activeSelf(); }

  // Declared before `dice`: members are initialised in declaration order, so the harness exists
  // before the template is built.
  testing_support::Harness harness;
  DiceSimulator& dice;
};

TEST_F(DiceSimulatorTest, InitHidesTheDiceAndGivesEachDieAMaterialOfItsOwn) {
  EXPECT_FALSE(dice.container->activeSelf());
  EXPECT_FALSE(dice.diceRoot->activeSelf());
  ASSERT_TRUE(dice.DiceMaterial(0) && dice.DiceMaterial(1));
  EXPECT_NE(dice.DiceMaterial(0), dice.DiceMaterial(1));
  // The renderer has to use the very material the offset is written to, or a changed offset would
  // not be seen on the die.
  EXPECT_EQ(dice.diceRenderers[0]->sharedMaterial(), dice.DiceMaterial(0));
}

TEST_F(DiceSimulatorTest, AThrowShowsTheTargetFacesLandsAtOneAndAHalfSecondsAndIsRemovedAfterTheDelay) {
  // Speed, turn about the vertical axis, variant.
  ScriptedRandom random{2.0, 90.0, 4};
  int landed = 0;
  // Two target sides mean no draws for the faces, so the script holds three values. 6 gives 6 / 6
  // = 1.0 and 3 gives 3 / 6 = 0.5.
  dice.PlayDiceAnimation({true, {6, 3}, [&] { ++landed; }});
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_FLOAT_EQ(OffsetOf(dice, 0), 1.0f);
  EXPECT_FLOAT_EQ(OffsetOf(dice, 1), 0.5f);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(dice.animator->GetFloat(DiceSimulator::SpeedParameter), 2.0f);
  EXPECT_EQ(dice.animator->GetInteger(DiceSimulator::VariantParameter), 4);
  EXPECT_NEAR(dice.diceRoot->transform().localEulerAngles().y, 90.0f, 0.01f);
  harness.RunFrames(2);
  EXPECT_TRUE(dice.animator->GetCurrentAnimatorStateInfo(0).IsName("Dice_Throw_4"));

  // Together with the two frames above this stops short of 1.5 s; the next 0.15 s passes it, and
  // one more second passes the disappear delay.
  harness.RunFor(1.4);
  EXPECT_EQ(landed, 0);
  harness.RunFor(0.15);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(Shown()) << "the dice stay on the board until the disappear delay has passed";
  harness.RunFor(1.0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(dice.IsThrowing());
  EXPECT_EQ(landed, 1);
}

TEST_F(DiceSimulatorTest, WithoutTwoTargetSidesEachDieShowsARandomFace) {
  // A list with one side counts like an empty one: its 4 is ignored, and die 1 shows the drawn 2,
  // an offset of 2 / 6. The face draws sit between the turn and the variant.
  for (const std::vector<std::int32_t>& sides : {std::vector<std::int32_t>{}, std::vector<std::int32_t>{4}}) {
    // Speed, turn, die 1, die 2, variant.
    ScriptedRandom random{1.75, -360.0, 2, 5, 0};
    dice.PlayDiceAnimation({true, sides, {}});
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_FLOAT_EQ(OffsetOf(dice, 0), 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(OffsetOf(dice, 1), 5.0f / 6.0f);
  }
}

TEST_F(DiceSimulatorTest, ASecondThrowRestartsTheThrowAndDropsTheFirstCallback) {
  // Three draws for each of the two throws: speed, turn, variant.
  ScriptedRandom random{2.0, 0.0, 1, 2.5, 10.0, 3};
  std::vector<int> landed;
  dice.PlayDiceAnimation({true, {1, 1}, [&] { landed.push_back(1); }});
  harness.RunFor(1.0);
  dice.PlayDiceAnimation({true, {2, 2}, [&] { landed.push_back(2); }});
  // Two seconds in all: the first throw would have landed at 1.5 s, while the second is just 1.0 s
  // old. The 0.55 s below bring it to 1.55 s.
  harness.RunFor(1.0);
  EXPECT_TRUE(landed.empty());
  EXPECT_TRUE(Shown());
  harness.RunFor(0.55);
  EXPECT_EQ(landed, std::vector<int>{2});
}

// Values past either end are clamped: 9 / 6 = 1.5 becomes 1.0 and -2 becomes 0.
TEST(DiceFaceTest, TheTextureOffsetIsTheValueInSixthsClampedToOne) {
  auto material = engine::Material::Create();
  const struct {
    std::int32_t value;
    float offset;
  } cases[] = {{1, 1.0f / 6.0f}, {3, 0.5f}, {6, 1.0f}, {9, 1.0f}, {0, 0.0f}, {-2, 0.0f}};
  for (const auto& c : cases) {
    DiceSimulator::ShowValue(material.get(), c.value);
    EXPECT_FLOAT_EQ(material->mainTextureOffset().x, c.offset) << c.value;
    EXPECT_FLOAT_EQ(material->mainTextureOffset().y, 0.0f);
  }
  // A null material has to be tolerated; returning from the call is the whole check.
  DiceSimulator::ShowValue(nullptr, 3);
}

class DiceRollAnimatorTest : public board_testing::BoardTest {
 protected:
  DiceRollAnimatorTest() {
    SetRings({{"X", "E", "J", "G", "E", "E", "E", "E"}});
    board->LoadMapTiles(0);
    // Built but not handed to the animator here, so that a test can also play a roll without a
    // simulator.
    simulator = &DiceTemplate::Build(engine::GameObject::Create("Scene").transform());
    simulator->Init();
  }

  std::shared_ptr<dice_testing::FakeStats> stats = std::make_shared<dice_testing::FakeStats>();
  // Must stay below `stats`, which its controller is built from.
  DiceRollAnimator animator{std::make_shared<DiceController>(stats)};
  DiceSimulator* simulator = nullptr;
};

TEST_F(DiceRollAnimatorTest, TheDiceLandOnTheTileBehindTheHeroWithTheRolledFacesAndReportThem) {
  animator.SetSimulator(simulator);
  struct Case {
    int heroTile;
    int behind;
  };
  // The first tile's previous tile is the last one of the ring.
  for (const Case c : {Case{3, 2}, Case{0, 7}}) {
    hero.tile = &Tile(c.heroTile);
    // Die a, die b, speed, turn, variant.
    ScriptedRandom random{5, 2, 2.0, 0.0, 1};
    std::vector<std::pair<int, int>> reported;
    animator.Play(true, [&](std::int32_t a, std::int32_t b) { reported.emplace_back(a, b); });
    // The board is flat, so a tile's y is compared with the z of the scene.
    const auto at = simulator->transform().position();
    EXPECT_FLOAT_EQ(at.x, Tile(c.behind).position.x);
    EXPECT_FLOAT_EQ(at.z, Tile(c.behind).position.y);
    EXPECT_FLOAT_EQ(simulator->DiceMaterial(0)->mainTextureOffset().x, 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(simulator->DiceMaterial(1)->mainTextureOffset().x, 2.0f / 6.0f);
    harness.RunFor(1.55);
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{5, 2}}));
    // Lets this throw run past its removal, 2.55 s after the start, before the next case plays.
    harness.RunFor(1.0);
  }
}

TEST_F(DiceRollAnimatorTest, WithoutASimulatorTheRollIsLoggedAndReportedAtOnce) {
  hero.tile = &Tile(1);
  // Just the two faces are drawn, because no throw is played. The report is expected without
  // running the clock.
  ScriptedRandom random{3, 3};
  engine::LogCapture log;
  std::vector<std::pair<int, int>> reported;
  animator.Play(true, [&](std::int32_t a, std::int32_t b) { reported.emplace_back(a, b); });
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{3, 3}}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DiceRollAnimator] No dice simulator in the scene: the roll lands unseen."));
}

}  // namespace dice_simulator_tests
