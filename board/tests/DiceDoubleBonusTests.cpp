#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/DiceDoubleBonusController.h"
#include "board/DiceDoubleBonusDataProvider.h"
#include "board/DiceDoubleBonusInstaller.h"
#include "board/DoubleBonusScreen.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IncomeText.h"
#include "board/tests/BoardFixture.h"
#include "board/tests/GameFixture.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace dice_double_bonus_tests {

using ::testing::ElementsAre;

void Roll(int a, int b) {
  PlayEvent_RollDice roll;
  roll.dieA = a;
  roll.dieB = b;
  MEvent::Trigger(roll);
}

// The screen's income texts now playing that show `label`.
std::vector<IncomeText*> Playing(DoubleBonusScreen& screen, const std::string& label) {
  std::vector<IncomeText*> found;
  engine::Transform* pooled = screen.transform().Find("IncomeTexts");
  if (!pooled) return found;
  for (engine::Transform* child : pooled->children())
    if (auto* text = child->gameObject().GetComponent<IncomeText>();
        text && child->gameObject().activeSelf() && text->IsPlaying() && text->text_fg->text() == label)
      found.push_back(text);
  return found;
}

// Settings as a test gives them.
class FixedBonusData final : public IDiceDoubleBonusDataProvider {
 public:
  bool IsEnabled() const override { return coef > 0; }
  std::int32_t MinIncome() const override { return minIncome; }
  std::int32_t MaxStrike() const override { return static_cast<std::int32_t>(multipliers.size()); }
  float DoubleCoef() const override { return coef; }
  const std::map<std::int32_t, float>& Multipliers() const override { return multipliers; }
  float coef = 0.5f;
  std::int32_t minIncome = 1000;
  std::map<std::int32_t, float> multipliers{{1, 1.0f}, {2, 1.5f}, {3, 2.0f}};
};

// The bonus over the shipped Misc values (DoubleDefault 1000, DoubleCoef 0.5, multipliers 1.5 and 2), on
// a board without income, with the economy's balances.
class DiceDoubleBonusTest : public game_test::GameFixture {
 protected:
  DiceDoubleBonusTest() {
    misc->values[EMiscType::DoubleDefault] = engine::Value(1000);
    misc->values[EMiscType::DoubleCoef] = engine::Value(0.5);
    misc->values[EMiscType::DoubleMulti_2] = engine::Value(1.5);
    misc->values[EMiscType::DoubleMulti_3] = engine::Value(2.0);
  }
  ~DiceDoubleBonusTest() override { MEvent::ClearAll(); }

  std::unique_ptr<DiceDoubleBonusController> Start() {
    auto data = std::make_shared<DiceDoubleBonusDataProvider>(misc);
    data->InitializeConfig();
    auto controller = std::make_unique<DiceDoubleBonusController>(data);
    controller->Initialize();
    return controller;
  }

  static std::int32_t Roubles() { return Economy::Get(EItemType::RUB).amount; }

  // The roubles each roll paid.
  std::vector<std::int32_t> Rolls(std::initializer_list<std::pair<int, int>> rolls) {
    std::vector<std::int32_t> paid;
    for (const auto& [a, b] : rolls) {
      const std::int32_t before = Roubles();
      Roll(a, b);
      paid.push_back(Roubles() - before);
    }
    return paid;
  }
};

TEST_F(DiceDoubleBonusTest, TheShippedMiscValuesPlay) {
  auto data = std::make_shared<DiceDoubleBonusDataProvider>(misc);
  data->InitializeConfig();
  EXPECT_TRUE(data->IsEnabled());
  EXPECT_EQ(data->MinIncome(), 1000);
  EXPECT_EQ(data->MaxStrike(), 3);
  EXPECT_EQ(data->DoubleCoef(), 0.5f);
  EXPECT_EQ(data->Multipliers(), (std::map<std::int32_t, float>{{1, 1.0f}, {2, 1.5f}, {3, 2.0f}}));
}

// Three doubles in a row pay with the growing multipliers, the fourth pays nothing and jails, and the run
// starts over; any other move roll ends a run.
TEST_F(DiceDoubleBonusTest, DoublesInARowPayAGrowingBonusUntilTheFourthAndAnyOtherRollResets) {
  auto controller = Start();
  engine::LogCapture log;
  EXPECT_THAT(Rolls({{2, 2}, {3, 3}, {1, 1}, {6, 6}, {4, 4}}), ElementsAre(1000, 1500, 2000, 0, 1000));
  EXPECT_TRUE(log.Contains("[DiceDoubleBonusController] Over strike!"));
  EXPECT_TRUE(log.Contains("[DiceDoubleBonusController] Strike: 2, Income: 0, mult: 1.5, min: 1500, reward: 1500"))
      << log.Dump();
  EXPECT_EQ(DoubleBonusScreen::inst().lastTrigger, DoubleBonusScreen::DoubleTrigger);

  EXPECT_THAT(Rolls({{1, 2}, {5, 5}, {3, 4}, {5, 5}}), ElementsAre(0, 1000, 0, 1000));
  EXPECT_EQ(controller->StrikeCount(), 1);
}

// The banners and texts: a single double plays "Double"; later ones "Double2x" with the prefixed
// multiplier, their bonus split over as many rising texts in a zig-zag; too many plays "TooManyDoubles".
TEST_F(DiceDoubleBonusTest, TheScreenShowsTheMultiplierAndOneTextPerDoubleInTheRun) {
  auto controller = Start();
  DoubleBonusScreen& screen = DoubleBonusScreen::inst();
  screen.localization = localization;  // echoes the key: no term is missing
  // The offsets as the class gives them, so the zig-zag reads in whole units.
  screen.incomePositionOffset = {0, 1};
  screen.incomeNextPositionOffset = {1, 1};
  Roll(1, 1);
  EXPECT_EQ(screen.lastTrigger, "Double");
  ASSERT_THAT(Playing(screen, "+1 000"), ::testing::SizeIs(1));
  engine::Transform* banner = screen.transform().Find("Banner");
  ASSERT_TRUE(banner);
  EXPECT_TRUE(banner->gameObject().activeSelf());
  EXPECT_EQ(banner->gameObject().GetComponent<engine::ui::Text>()->text(), "<b>Main/double_bonus.double</b>")
      << "the banner's text is the player's language's";
  EXPECT_EQ(Playing(screen, "+1 000")[0]->text_fg->text(), "+1 000");
  h.RunFor(DoubleBonusScreen::BannerSeconds + 0.1);
  EXPECT_FALSE(banner->gameObject().activeSelf()) << "the banner hides by itself";
  Roll(2, 2);
  Roll(3, 3);
  EXPECT_EQ(screen.lastTrigger, "Double2x");
  EXPECT_EQ(screen.textMultiplier, "Main/double_bonus.multiplier_prefix3");
  const std::vector<IncomeText*> thirds = Playing(screen, "+666");
  ASSERT_EQ(thirds.size(), 3u) << "2,000 over three texts";
  EXPECT_THAT(Playing(screen, "+750"), ::testing::SizeIs(2)) << "the second double's texts still play";
  const engine::Vector3 origin = screen.incomePosition->position();
  std::vector<std::pair<float, float>> points;
  for (const IncomeText* income : thirds) {
    const engine::Vector3 at = income->transform().position();
    points.emplace_back(at.x - origin.x, at.y - origin.y);
  }
  EXPECT_THAT(points, ::testing::UnorderedElementsAre(std::pair{0.0f, 1.0f}, std::pair{-1.0f, 2.0f},
                                                      std::pair{0.0f, 3.0f}));
  EXPECT_EQ(banner->gameObject().GetComponent<engine::ui::Text>()->text(),
            "<b>Main/double_bonus.double_multiplier</b>")
      << "the echoed term has no {0} to fill";
  Roll(4, 4);
  EXPECT_EQ(screen.lastTrigger, "TooManyDoubles");
  EXPECT_EQ(banner->gameObject().GetComponent<engine::ui::Text>()->text(), "<b>Main/double_bonus.too_many</b>");

  engine::LogCapture log;
  screen.localization = nullptr;
  screen.PlayDoubleMultiplier(2);
  EXPECT_EQ(screen.textMultiplier, "x2");
  EXPECT_EQ(banner->gameObject().GetComponent<engine::ui::Text>()->text(), "<b>DOUBLE x2</b>")
      << "without a localization the banner keeps its English text";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Localization key \"Main/double_bonus.multiplier_prefix\" is missing!"));
}

// The bonus is the larger of the minimum and the lap income's share, each times the multiplier and rounded
// up to a hundred.
TEST(DiceDoubleBonusRewardTest, TheBonusIsTheLargerOfTheMinimumAndTheIncomeShareRoundedUp) {
  struct Case {
    float multiplier;
    std::int32_t minIncome;
    float coef;
    std::int32_t income;
    std::int32_t expected;
  };
  const Case cases[] = {
      {1.0f, 500, 0.5f, 0, 500},      {1.0f, 450, 0.5f, 0, 500},       {1.0f, 1000, 0.5f, 3000, 1500},
      {1.5f, 1000, 0.5f, 1000, 1500}, {2.0f, 1000, 0.5f, 10001, 10100}, {1.5f, 1000, 0.25f, 9999, 3800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_EQ(DiceDoubleBonusController::RewardAmount(c.multiplier, c.minIncome, c.coef, c.income), c.expected);
  }
}

// DoubleCoef at or below 0 turns the bonus off, the punishment included; the run is not counted either.
TEST_F(DiceDoubleBonusTest, ACoefficientOfZeroOrLessTurnsTheWholeBonusOff) {
  for (const double coef : {0.0, -0.5}) {
    SCOPED_TRACE(coef);
    misc->values[EMiscType::DoubleCoef] = engine::Value(coef);
    auto controller = Start();
    engine::LogCapture log;
    EXPECT_THAT(Rolls({{1, 1}, {2, 2}, {3, 3}, {4, 4}}), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(controller->StrikeCount(), 0);
    EXPECT_FALSE(log.Contains("[DiceDoubleBonusController] Over strike!"));
    controller->Dispose();
  }
}

// The punishment on a board: the move is stopped, and a second later the hero stands on a jail tile with
// the move closed; a board without one leaves the hero where it stopped.
class DoubleBonusJailTest : public board_testing::BoardTest {
 protected:
  DoubleBonusJailTest() {
    harness.SetStep(0.05);
    hero = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    board->hero = hero;
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    game->map = engine::Ref<MapBehaviour>(board);
    game->hero = engine::Ref<HeroBehaviour>(hero);
    // Every double is one too many.
    data->multipliers.clear();
    controller = std::make_unique<DiceDoubleBonusController>(data);
    controller->Initialize();
  }
  ~DoubleBonusJailTest() override {
    controller->Dispose();
    Game::Testing::Reset();
  }

  std::shared_ptr<FixedBonusData> data = std::make_shared<FixedBonusData>();
  std::unique_ptr<DiceDoubleBonusController> controller;
  HeroBehaviour* hero = nullptr;
  Game* game = nullptr;
};

TEST_F(DoubleBonusJailTest, TheFourthDoubleStopsTheMoveAndPutsTheHeroOnAJailTile) {
  for (const bool withJail : {true, false}) {
    SCOPED_TRACE(withJail);
    SetRings({withJail ? std::vector<std::string>{"X0", "E1", "E2", "E3", "J4", "E5", "E6", "E7"}
                       : std::vector<std::string>{"X0", "E1", "E2", "E3", "E4", "E5", "E6", "E7"}});
    board->LoadMapTiles(0);
    hero->ResetState();
    hero->SetTile(&Tile(0));
    hero->hasRolledDouble = true;
    hero->Move(6);
    Roll(3, 3);
    harness.RunFor(0.5);
    const MapTile* stoppedOn = hero->CurrentTile();
    EXPECT_NE(stoppedOn, &Tile(6)) << "the move was stopped";
    harness.RunFor(1.0);
    if (withJail)
      EXPECT_EQ(hero->CurrentTile(), &Tile(4));
    else
      EXPECT_EQ(hero->CurrentTile(), stoppedOn);
    EXPECT_EQ(hero->state, EHeroState::None);
    EXPECT_EQ(hero->oldState, EHeroState::None);
    EXPECT_FALSE(hero->hasRolledDouble);
    std::int32_t target = -1;
    EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target));
    EXPECT_EQ(controller->StrikeCount(), 0);
  }
}

TEST(DiceDoubleBonusInstallerTest, BindsTheSettingsAndTheControllerForTheStartPhases) {
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IMiscInfoDataProvider>(std::make_shared<game_test::FakeMisc>()));
  container.Install<DiceDoubleBonusInstaller>();
  EXPECT_EQ(container.ResolveAll<IConfigDataProviderInitializer>().size(), 1u);
  EXPECT_EQ(container.ResolveAll<IInitializable>().size(), 1u);
  EXPECT_TRUE(container.Resolve<IDiceDoubleBonusController>());
  container.Dispose();
}

}  // namespace dice_double_bonus_tests
