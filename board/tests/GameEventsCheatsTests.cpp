/*
 * Runs debug console commands that start game events and checks what they answer and which events
 * start. The fixture builds an event world from JSON rows, registers a template for each subtype
 * used, calls Init on the manager and then constructs GameEventsCheats, which adds its commands to
 * the console. A command line goes in through Execute; its effects show up in the returned lines,
 * in the captured log, in activeEvents and in the seen list, which is cleared between steps. A
 * second fixture leaves Init to the test, so commands can run before and after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameEventManager.h"
#include "board/GameEventsCheats.h"
#include "board/tests/EventsWorld.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "startup/foundation/GameConfigSO.h"

namespace game_events_cheats_tests {

using board_testing::EventsWorldTest;
using ::testing::ElementsAre;

// Once rows 10 (a move to the lottery) and 11 (the move to jail), lap row 20; row 30 lies beyond the district.
constexpr const char* kCheatRows = R"([
  {"Id":10,"Type":"Once","Subtype":"MoveTo","Arguments":"Lottery","MaxMapID":2,"Weight":1},
  {"Id":11,"Type":"Once","Subtype":"MoveTo","Arguments":"Jail","MaxMapID":2,"Weight":1},
  {"Id":20,"Type":"Lap","Subtype":"Rec","MaxMapID":2,"Weight":1,"Duration":2},
  {"Id":30,"Type":"Once","Subtype":"Rec","MinMapID":5,"MaxMapID":6,"Weight":1}])";

class GameEventsCheatsTest : public EventsWorldTest {
 protected:
  GameEventsCheatsTest() : EventsWorldTest(kCheatRows) {
    AddTemplate("MoveTo");
    AddTemplate("Rec");
    manager->Init();
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = EBuildEnvironment::Dev;
    cheats = std::make_unique<GameEventsCheats>(console, config);
  }
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    std::string text;
    // The newline is put in only once text holds something, so two answers are joined by one
    // newline, while no answer and one empty answer both give an empty string.
    for (const std::string& answer : result.lines) text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  // Declared before cheats, so on destruction cheats goes first while the fixture still holds the
  // console.
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<GameEventsCheats> cheats;
};

TEST_F(GameEventsCheatsTest, OnlyADevOrStageBuildRegistersTheSevenCommands) {
  std::vector<std::string> names;
  for (const auto& command : console->Commands())
    if (command.name != "help") names.push_back(command.name);
  EXPECT_EQ(names, (std::vector<std::string>{"jail_chance", "event_random", "event", "event_sell_good",
                                             "event_sell_bad", "event_buy_good", "event_buy_bad"}));
  auto prod = std::make_shared<GameConfigSO>();
  prod->BuildEnvironment = EBuildEnvironment::Prod;
  auto own = std::make_shared<engine::console::DebugConsole>();
  GameEventsCheats registering(own, prod);
  EXPECT_EQ(own->Commands().size(), 1u) << "only the console's own help";
}

TEST_F(GameEventsCheatsTest, TheCommandsStartTheJailMoveARowByIdAndAnEventOfAType) {
  EXPECT_EQ(Run("jail_chance"), "");
  // Of the two MoveTo rows, 11 is taken because its argument is Jail; row 10 points at Lottery.
  EXPECT_THAT(*seen, ElementsAre("start 11 shown"));

  seen->clear();
  engine::LogCapture log;
  Run("event 30");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventManager]: Event 30 is not available!"));
  EXPECT_TRUE(seen->empty());
  Run("event 10");
  EXPECT_THAT(*seen, ElementsAre("start 10 shown"));

  seen->clear();
  Run("event_random 1");
  // Row 20 is the only Lap row, so the random pick has one possible outcome; its Duration of 2
  // becomes the lap count below.
  EXPECT_THAT(*seen, ElementsAre("start 20 shown"));
  ASSERT_EQ(manager->activeEvents.size(), 1u);
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 2);
}

// Without the jail row the command says so; without the manager every command says that.
class GameEventsCheatsWithoutJailTest : public EventsWorldTest {
 protected:
  GameEventsCheatsWithoutJailTest()
      : EventsWorldTest(R"([{"Id":10,"Type":"Once","Subtype":"MoveTo","Arguments":"Lottery","MaxMapID":2}])") {
    AddTemplate("MoveTo");
  }
};

TEST_F(GameEventsCheatsWithoutJailTest, AMissingJailRowOrManagerIsTheCommandsError) {
  auto console = std::make_shared<engine::console::DebugConsole>();
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = EBuildEnvironment::Stage;
  GameEventsCheats cheats(console, config);
  for (const char* line : {"jail_chance", "event_random", "event 10", "event_sell_good", "event_buy_bad"}) {
    const auto result = console->Execute(line);
    ASSERT_EQ(result.lines.size(), 1u) << line;
    // The manager object already exists, yet the commands report none until Init has run.
    EXPECT_EQ(result.lines[0], "[GameEventsCheats]: GameEventManager.inst is null.") << line;
  }
  manager->Init();
  const auto result = console->Execute("jail_chance");
  ASSERT_EQ(result.lines.size(), 1u);
  // Row 10 has the subtype MoveTo but the argument Lottery, so matching the subtype alone is not
  // enough.
  EXPECT_EQ(result.lines[0], "[GameEventsCheats]: MoveTo->Jail event not found in config.");
  EXPECT_TRUE(seen->empty());
}

}  // namespace game_events_cheats_tests
