/*
 * Feeds minigame debug commands as text to a DebugConsole and checks which calls reach recording
 * fakes of the hub, the tickets and the tiles. A test calls Bind to put the fakes in the
 * container, then Start to build the service locator and register the commands; leaving Bind out
 * gives the case of a missing service. Run tells whether the console accepted the line, which is
 * separate from whether the command had an effect. The registration test uses none of this and
 * only compares the commands present per build environment.
 */
#include "features/minigames/MinigameHubCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/IMinigameTileController.h"
#include "features/minigames/MinigameQaCheats.h"
#include "tests/support/MinigameHubStub.h"

namespace minigame_hub_cheats_tests {

std::shared_ptr<GameConfigSO> ConfigOf(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

class Hub final : public testing_support::MinigameHubStub {
 public:
  void Open(EMinigameType type, std::string_view from, bool isFree) override {
    // The view is copied into a string, because the text it points to may be gone by the time a
    // test reads the list.
    opened.emplace_back(type, std::string(from), isFree);
  }
  void Retry() override { ++retries; }
  void Close() override { ++closes; }
  std::vector<std::tuple<EMinigameType, std::string, bool>> opened;
  int retries = 0, closes = 0;
};

class Tickets final : public IMinigameTicketsController {
 public:
  void AddTicket(std::int32_t amount, const CurrencyOpArgs* args) override {
    added.push_back(amount);
    // A null leaves the previous value in place, so lastArgs shows the last args given, not
    // necessarily those of the last call.
    if (args) lastArgs = *args;
  }
  void AddTicketForAd(EMechanicDetail) override {}
  // Only the amount is recorded and held stays as it is; a test sets the balance itself and reads
  // here what the command asked for.
  void RemoveTicket(std::int32_t amount) override { removed.push_back(amount); }
  std::int32_t GetTickets() const override { return held; }
  void SetTimeBeforeNextTicket(engine::TimeSpan time) override { nextTicket = time; }
  void StartTimer() override { ++timerStarts; }
  bool AdTicketsAvailable() override { return false; }
  // Zero can mean "never set" or "set to zero", so the test without services looks at nextTicket
  // itself to tell them apart.
  engine::TimeSpan GetTimeUntilNextTicket() const override { return nextTicket.value_or(engine::TimeSpan::Zero()); }
  std::vector<std::int32_t> added, removed;
  std::optional<CurrencyOpArgs> lastArgs;
  std::int32_t held = 0;
  std::optional<engine::TimeSpan> nextTicket;
  int timerStarts = 0;
};

class Tiles final : public IMinigameTileController {
 public:
  void CreateTiles() override { ++deals; }
  int deals = 0;
};

// The hub commands over fakes of the hub, tickets and tiles behind the service locator.
class MinigameHubCheatsTest : public ::testing::Test {
 protected:
  void Bind() {
    container.Bind<IMinigameHubController>().FromInstance(hub);
    container.Bind<IMinigameTicketsController>().FromInstance(tickets);
    container.Bind<IMinigameTileController>().FromInstance(tiles);
  }
  void Start() {
    locator = std::make_unique<ServiceLocator>(container);
    // The object is a local and is gone when Start returns, yet the tests run its commands
    // afterwards, so the registered handlers must not depend on it staying alive.
    MinigameHubCheats cheats(console, ConfigOf(EBuildEnvironment::Dev));
  }
  bool Run(const std::string& line) { return console->Execute(line).ok; }

  engine::LogCapture log;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<Hub> hub = std::make_shared<Hub>();
  std::shared_ptr<Tickets> tickets = std::make_shared<Tickets>();
  std::shared_ptr<Tiles> tiles = std::make_shared<Tiles>();
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST(MinigameCheatsRegistration, OnlyADevelopmentBuildHasTheHubAndQaCommands) {
  // The 13 names cover both command classes: Dev and Stage must each show 13 of them and Prod
  // none. A command registered under a name outside this list is not noticed, so a new one has to
  // be added here too.
  const std::vector<std::string> names{
      "minigames_add_tickets", "minigames_remove_tickets", "minigames_shuffle_tiles", "minigames_reset_time",
      "thimbles_start_no_bid", "thimbles_start_bid", "lottery_open", "fw_open", "minigames_close", "minigames_restart",
      "fw_roll_stats", "fw_spin", "thimbles_play"};
  for (const auto environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    // Each environment gets its own console, so the commands of one round are not counted in the
    // next.
    auto console = std::make_shared<engine::console::DebugConsole>();
    MinigameHubCheats hub(console, ConfigOf(environment));
    MinigameQaCheats qa(console, ConfigOf(environment));
    std::size_t found = 0;
    for (const auto& command : console->Commands())
      found += std::find(names.begin(), names.end(), command.name) != names.end();
    EXPECT_EQ(found, environment == EBuildEnvironment::Prod ? 0u : names.size()) << engine::Enum::ToString(environment);
  }
}

TEST_F(MinigameHubCheatsTest, OpenCommandsOpenTheirGameFreeAsACheatSoNoTicketIsTaken) {
  Bind();
  Start();
  const std::vector<std::pair<std::string, EMinigameType>> cases{{"thimbles_start_no_bid", EMinigameType::ThimblesNoBid},
                                                                {"thimbles_start_bid", EMinigameType::ThimblesBid},
                                                                {"lottery_open", EMinigameType::Lottery},
                                                                {"fw_open", EMinigameType::FortuneWheel}};
  for (const auto& [line, type] : cases) {
    SCOPED_TRACE(line);
    hub->opened.clear();
    ASSERT_TRUE(Run(line));
    ASSERT_EQ(hub->opened.size(), 1u);
    EXPECT_EQ(hub->opened[0], std::make_tuple(type, std::string("Cheat"), true));
  }
  EXPECT_TRUE(tickets->removed.empty()) << "the free open adds the ticket the attempt spends";
  ASSERT_TRUE(Run("minigames_close"));
  ASSERT_TRUE(Run("minigames_restart"));
  EXPECT_EQ(hub->closes, 1);
  EXPECT_EQ(hub->retries, 1);
}

TEST_F(MinigameHubCheatsTest, TheTicketTimerIsResetToTheSpanModuloADayAndRestarted) {
  Bind();
  Start();
  struct Case {
    std::string line;
    engine::TimeSpan next;
  };
  // The parts are hours, minutes and seconds, and missing ones count as zero. 25 hours leaves 25 -
  // 24 = 1 hour, and -30 seconds wraps back from midnight to 23:59:30 instead of staying negative.
  for (const Case& c : {Case{"minigames_reset_time 25", engine::TimeSpan(1, 0, 0)},
                        Case{"minigames_reset_time 0 0 -30", engine::TimeSpan(23, 59, 30)},
                        Case{"minigames_reset_time 1 30", engine::TimeSpan(1, 30, 0)},
                        Case{"minigames_reset_time", engine::TimeSpan::Zero()}}) {
    SCOPED_TRACE(c.line);
    // The counter keeps growing over the cases, so each case compares with the value just before
    // its own command.
    const int starts = tickets->timerStarts;
    ASSERT_TRUE(Run(c.line));
    EXPECT_EQ(tickets->GetTimeUntilNextTicket(), c.next);
    EXPECT_EQ(tickets->timerStarts, starts + 1);
  }
  EXPECT_FALSE(Run("minigames_reset_time x")) << "the console refuses a word for a number";
}

TEST_F(MinigameHubCheatsTest, TicketsAreAddedAsACheatWithoutAnEventAndAllHeldAreRemoved) {
  Bind();
  Start();
  ASSERT_TRUE(Run("minigames_add_tickets 5"));
  ASSERT_EQ(tickets->added, std::vector<std::int32_t>{5});
  ASSERT_TRUE(tickets->lastArgs.has_value());
  EXPECT_EQ(tickets->lastArgs->MechanicName, EMechanicName::Cheat);
  EXPECT_FALSE(tickets->lastArgs->FireEvent);
  EXPECT_FALSE(Run("minigames_add_tickets")) << "the console refuses a missing amount";

  // With nothing held the command still succeeds but never calls RemoveTicket. With 7 held it
  // makes one call for all 7.
  ASSERT_TRUE(Run("minigames_remove_tickets"));
  EXPECT_TRUE(tickets->removed.empty()) << "none held";
  tickets->held = 7;
  ASSERT_TRUE(Run("minigames_remove_tickets"));
  EXPECT_EQ(tickets->removed, std::vector<std::int32_t>{7});

  ASSERT_TRUE(Run("minigames_shuffle_tiles"));
  EXPECT_EQ(tiles->deals, 1);
}

TEST_F(MinigameHubCheatsTest, WithoutTheirServiceTheCommandsLogAnErrorAndChangeNothing) {
  // Bind is left out on purpose, so the locator finds no service. Run still returns true, since
  // the line itself was well formed; the failure shows only in the log.
  Start();
  struct Case {
    const char* line;
    const char* error;
  };
  // The error names the command and the interface it lacked, except that fw_open reports under the
  // shared word "open".
  for (const Case& c :
       {Case{"minigames_add_tickets 3", "[MinigameHubCheats] minigames_add_tickets: IMinigameTicketsController не найден"},
        Case{"minigames_reset_time 1", "[MinigameHubCheats] minigames_reset_time: IMinigameTicketsController не найден"},
        Case{"minigames_shuffle_tiles", "[MinigameHubCheats] minigames_shuffle_tiles: IMinigameTileController не найден"},
        Case{"fw_open", "[MinigameHubCheats] open: IMinigameHubController не найден"},
        Case{"minigames_close", "[MinigameHubCheats] minigames_close: IMinigameHubController не найден"}}) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(Run(c.line));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
  }
  EXPECT_TRUE(tickets->added.empty());
  EXPECT_FALSE(tickets->nextTicket.has_value());
  EXPECT_TRUE(hub->opened.empty());
}

}  // namespace minigame_hub_cheats_tests
