/*
 * Types debug-console commands for the fortune wheel and the thimbles game as a tester would, and
 * calls a few static helpers of the cheats directly. The fixture puts a real wheel controller
 * behind a hub stub and a service locator. A command's effect is then read from the console's
 * answer lines, the captured log, the wheel's ended records and its storage. Draws are random, so
 * the checks pin down what the fixed weights decide and leave the hit counts open.
 */
#include "features/minigames/MinigameQaCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "features/minigames/fortunewheel/FortuneWheelController.h"
#include "features/minigames/fortunewheel/FortuneWheelStorage.h"
#include "features/minigames/fortunewheel/IFortuneWheelDataProvider.h"
#include "features/minigames/tests/MinigameTestDoubles.h"
#include "tests/support/Harness.h"
#include "tests/support/MinigameHubStub.h"

namespace minigame_qa_cheats_tests {

using minigame_test_doubles::LazyOf;

// Sets the environment explicitly, so the tests do not depend on the config's default.
std::shared_ptr<GameConfigSO> DevConfig() {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = EBuildEnvironment::Dev;
  return config;
}

// Three segments of base weights 1, 0 and 3; the last prize's id has a blank.
class Segments final : public IFortuneWheelDataProvider {
 public:
  Segments() {
    for (const char* id : {"Prize_0", "Prize_1", "Big prize"}) {
      auto reward = std::make_shared<RewardContainer>();
      reward->Id = id;
      prizes.push_back(reward);
    }
  }
  const Prizes& SegmentPrizes() override { return prizes; }
  std::int32_t SegmentsCount() const override { return count; }
  // The weights add up to 4, which gives expected shares of 1/4 = 25 and 3/4 = 75 percent, and
  // segment 1 can have no hits.
  float GetWeight(std::int32_t i) const override { return i == 0 ? 1.0f : i == 2 ? 3.0f : 0.0f; }
  float GetWeightMod(std::int32_t) const override { return 1; }
  bool IsOnTheEdge(std::int32_t) const override { return false; }
  Prizes prizes;
  // Kept apart from the prizes, so a test can report a wheel without segments by setting 0 and
  // leave the prize list alone.
  std::int32_t count = 3;
};

// Answers with a controller for the wheel and null for other games; the thimbles test relies on
// that null to get its "не найден" error.
class Hub final : public testing_support::MinigameHubStub {
 public:
  std::optional<EMinigameType> CurrentMinigame() const override { return current; }
  std::shared_ptr<IMinigameController> Controller(EMinigameType type) const override {
    return type == EMinigameType::FortuneWheel ? wheel : nullptr;
  }
  // Empty means no game is open, the state in which fw_spin refuses to run.
  std::optional<EMinigameType> current;
  std::shared_ptr<IMinigameController> wheel;
};

// A wheel without views over the three segments, reached through a hub behind the service locator.
class MinigameQaCheatsTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs. The bindings are made before the locator is
  // created over the container.
  MinigameQaCheatsTest() {
    h.Boot();
    wheel = std::make_shared<FortuneWheelController>(nullptr, LazyOf<IFortuneWheelDataProvider>(data),
                                                     LazyOf<IItemVisualProvider>(nullptr), nullptr, storage, nullptr,
                                                     nullptr);
    wheel->Ended().Subscribe([this](const MinigameEndedEventData& record) { ended.push_back(record); });
    hub->wheel = wheel;
    container.Bind<IMinigameHubController>().FromInstance(hub);
    container.Bind<IFortuneWheelDataProvider>().FromInstance(data);
    locator = std::make_unique<ServiceLocator>(container);
    // This object is gone when the constructor returns, while the tests run its commands later, so
    // the commands must not depend on it staying alive.
    MinigameQaCheats cheats(console, DevConfig());
  }

  // The console's answer lines of one command.
  std::vector<std::string> Run(const std::string& line) { return console->Execute(line).lines; }
  // Compares whole lines, so an expected error has to be given with its "Error: " prefix and full
  // text.
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  testing_support::Harness h;
  engine::LogCapture log;
  std::shared_ptr<Segments> data = std::make_shared<Segments>();
  std::shared_ptr<FortuneWheelStorage> storage = std::make_shared<FortuneWheelStorage>();
  std::shared_ptr<FortuneWheelController> wheel;
  std::vector<MinigameEndedEventData> ended;
  std::shared_ptr<Hub> hub = std::make_shared<Hub>();
  engine::di::Container container;
  // A pointer, because it can be built only once the container has its bindings; declared after
  // the container, it is also destroyed before it.
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST_F(MinigameQaCheatsTest, RollStatsDrawsWithoutSavingAndLogsTheSummaryAndEverySegment) {
  EXPECT_TRUE(Has(Run("fw_roll_stats 0"), "Error: ArgumentException: rolls > 0, got 0"));
  EXPECT_FALSE(log.ContainsPart("fw_roll_stats n="));

  ASSERT_TRUE(console->Execute("fw_roll_stats 1000").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "[MinigameQaCheats] fw_roll_stats n=1000 segments=3 total_weight=4 config_total=4"));
  // With weight 0 the hits are known to be 0, so the whole line can be compared. For segments 0
  // and 2 the hits vary, and only the parts around them are checked.
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "[MinigameQaCheats] fw_roll_stats segment=1 hits=0 share=0 expected=0 weight=0 "
                           "config_weight=0 reward=Prize_1"));
  EXPECT_TRUE(log.ContainsPart("[MinigameQaCheats] fw_roll_stats segment=0 hits="));
  EXPECT_TRUE(log.ContainsPart(" expected=25 weight=1 config_weight=1 reward=Prize_0"));
  // The blank in "Big prize" comes out as an underscore, which keeps the value one word in a line
  // of key=value pairs.
  EXPECT_TRUE(log.ContainsPart(" expected=75 weight=3 config_weight=3 reward=Big_prize"));
  EXPECT_FALSE(log.ContainsPart("fw_roll_stats segment=3")) << "one line per segment";
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(storage->CurrentWeightsBySegment().empty()) << "nothing saved";

  data->count = 0;
  EXPECT_TRUE(Has(Run("fw_roll_stats 5"), "Error: InvalidOperationException: В конфиге колеса нет секторов"));
  // The segment count is still 0 here, so this error also shows that a missing controller is
  // reported ahead of an empty config.
  hub->wheel = nullptr;
  EXPECT_TRUE(Has(Run("fw_roll_stats 5"), "Error: InvalidOperationException: FortuneWheelController не найден"));
}

TEST_F(MinigameQaCheatsTest, SpinNeedsTheOpenWheelAndEndsOnTheDrawnOrGivenSegment) {
  EXPECT_TRUE(Has(Run("fw_spin"), "Error: InvalidOperationException: Колесо не открыто (fw_open)"));
  EXPECT_TRUE(ended.empty());
  hub->current = EMinigameType::FortuneWheel;

  ASSERT_TRUE(console->Execute("fw_spin").ok);
  EXPECT_TRUE(log.ContainsPart("[MinigameQaCheats] fw_spin segment="));
  EXPECT_TRUE(log.ContainsPart(" forced=0"));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NE(ended[0].Reward(), data->prizes[1]) << "a segment of weight 0 is never drawn";

  // Segment 1 has weight 0 and cannot come from a draw, so landing on it proves that the argument
  // was used.
  ASSERT_TRUE(console->Execute("fw_spin 1").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MinigameQaCheats] fw_spin segment=1 forced=1"));
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].Reward(), data->prizes[1]);
  EXPECT_EQ(storage->LastResultSegment(), 1) << "the normal result: weights and prize";

  // Three segments make 0..2 the valid range; the refused spin leaves the ended records at two.
  EXPECT_TRUE(Has(Run("fw_spin 3"), "Error: ArgumentException: segment 0..2, got 3"));
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_FALSE(console->Execute("fw_spin a").ok);
}

// No thimbles controller exists here, so getting as far as "не найден" means all three words were
// accepted. Bid type and size match in any letter case, while the outcome must be lower case:
// "seeds LARGE win" passes and "Win" does not.
TEST_F(MinigameQaCheatsTest, ThimblesPlayChecksItsWordsBeforeTheGame) {
  struct Case {
    const char* line;
    const char* error;
  };
  for (const Case& c : {
           Case{"thimbles_play seeds LARGE win", "Error: InvalidOperationException: ThimblesBidController не найден"},
           Case{"thimbles_play rub Small lose", "Error: InvalidOperationException: ThimblesBidController не найден"},
           Case{"thimbles_play Seeds large Win", "Error: ArgumentException: outcome: win|lose, got Win"},
           Case{"thimbles_play None small win", "Error: ArgumentException: bid type: RUB|Seeds, got None"},
           Case{"thimbles_play 1 small win", "Error: ArgumentException: bid type: RUB|Seeds, got 1"},
           Case{"thimbles_play RUB huge win", "Error: ArgumentException: bid size: small|medium|large, got huge"},
       }) {
    SCOPED_TRACE(c.line);
    const auto lines = Run(c.line);
    EXPECT_TRUE(Has(lines, c.error)) << (lines.empty() ? "" : lines[0]);
  }
  EXPECT_FALSE(console->Execute("thimbles_play RUB small").ok) << "three words";
}

// A loss takes the cup after the ball and wraps at the end: ball 2 of 3 gives 0, ball 0 of 3 gives
// 1. A win takes the ball's own cup.
TEST(MinigameQaRigging, EveryCupCarriesTheBallsNumberForAWinAndTheNextOneForALoss) {
  struct Case {
    bool win;
    std::int32_t ball, thimbles, choice;
  };
  for (const Case& c : {Case{false, 2, 3, 0}, Case{false, 0, 3, 1}, Case{true, 2, 3, 2}, Case{true, 0, 5, 0}}) {
    EXPECT_EQ(MinigameQaCheats::RiggedChoice(c.win, c.ball, c.thimbles), c.choice)
        << c.win << " " << c.ball << " of " << c.thimbles;
  }
  testing_support::Harness h;
  h.Boot();
  EXPECT_EQ(MinigameQaCheats::ScreenPositions({}), "-") << "no main camera";
}

TEST(MinigameQaPress, AButtonNeverOfferedTimesOutAfterThirtyRealSecondsAndAnOfferedOneIsPressedOnce) {
  testing_support::Harness h;
  h.Boot();
  engine::LogCapture log;
  engine::Task<> never = MinigameQaCheats::PressUntilDone(
      "bid_type=Seeds", [] { return static_cast<engine::ui::Button*>(nullptr); }, false, [] { return false; }, {});
  h.RunFor(29.5);
  EXPECT_FALSE(never.IsCompleted());
  // Brings the total to 30.5 seconds, just past the limit that 29.5 had not reached.
  h.RunFor(1);
  ASSERT_TRUE(never.IsFailed());
  // The task keeps its failure as an exception pointer, so it is rethrown to check type and
  // message; another type would escape and fail the test.
  try {
    std::rethrow_exception(never.Exception());
  } catch (const engine::TimeoutError& e) {
    EXPECT_EQ(e.Message(), "bid_type=Seeds: кнопка не нажалась за 30 с");
  }

  auto& object = engine::GameObject::Create("Bid");
  auto* button = &object.AddComponent<engine::ui::Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  // The press callback raises this counter and the done check reads it, so the first press ends
  // the loop. Both lambdas hold a share of it.
  auto presses = std::make_shared<int>(0);
  engine::Task<> once = MinigameQaCheats::PressUntilDone(
      "bid_type=RUB", [button] { return button; }, false, [presses] { return *presses > 0; },
      [presses] { ++*presses; });
  h.RunFor(0.4);
  EXPECT_EQ(clicks, 0) << "half a second after the button shows";
  // Runs on to 1.9 seconds, well after the first press, so that a repeated press would have a
  // chance to show in the count.
  h.RunFor(1.5);
  EXPECT_TRUE(once.IsSucceeded());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MinigameQaCheats] thimbles_play press bid_type=RUB"));
}

}  // namespace minigame_qa_cheats_tests
