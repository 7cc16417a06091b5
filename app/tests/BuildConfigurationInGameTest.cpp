#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/StdinConsole.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "hud/GameUI.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/SourceTree.h"
#include "ui/MButton.h"

namespace build_configuration_in_game_test {

namespace stdfs = std::filesystem;

// The shipped data as a build of one kind lays it out: links to the shipped folders and settings, with
// `settingsFile` (relative to the shipped data) as the build configuration.
void LayOut(const stdfs::path& folder, const std::string& settingsFile) {
  const stdfs::path shipped = testing_support::ShippedDataFolder();
  for (const auto& entry : stdfs::directory_iterator(shipped))
    if (entry.path().filename() != "settings")
      stdfs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  stdfs::create_directories(folder / "settings");
  for (const auto& entry : stdfs::directory_iterator(shipped / "settings"))
    if (entry.is_regular_file() && entry.path().filename() != GameConfigSO::kFileName)
      stdfs::create_symlink(entry.path(), folder / "settings" / entry.path().filename());
  stdfs::copy_file(shipped / settingsFile, folder / "settings" / GameConfigSO::kFileName);
}

using BuildConfigurationTest = BootedGameRuns;

// The developer configuration (the repository's settings, what the tests run) shows the tester move
// buttons and reads console commands from standard input; the player configuration a player build ships
// shows neither and says that the build has no console.
TEST_F(BuildConfigurationTest, ThePlayerConfigurationHasNoTesterButtonsOrConsoleAndTheDeveloperOneHasBoth) {
  const struct {
    const char* name;
    const char* settings;
    EBuildEnvironment environment;
    bool testerAndConsole;
  } cases[] = {
      {"developer", "settings/game_config.json", EBuildEnvironment::Dev, true},
      {"player", "settings/player/game_config.json", EBuildEnvironment::Prod, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    codec_test::TempFolder shipped;
    LayOut(shipped.Path(), c.settings);
    engine::Application::Testing::SetAppDataPath(shipped.Path());
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(Game::config) << log.Dump();
    EXPECT_EQ(Game::config->BuildEnvironment, c.environment);
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->moveByOneButton && hud->moveByTwoButton && hud->rollButton);
    h->RunFor(1);
    EXPECT_EQ(hud->moveByOneButton->gameObject().activeInHierarchy(), c.testerAndConsole);
    EXPECT_EQ(hud->moveByTwoButton->gameObject().activeInHierarchy(), c.testerAndConsole);
    EXPECT_TRUE(hud->rollButton->gameObject().activeInHierarchy());

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string input = "help\n";
    ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(fds[1]);
    std::vector<std::string> printed;
    auto front = app::StartStdinConsole(*h->AppContainer(), true, fds[0],
                                        [&](const std::string& line) { printed.push_back(line); });
    if (c.testerAndConsole) {
      ASSERT_TRUE(front);
      // The reader runs on real time while the frames run on the virtual clock: a little each frame.
      EXPECT_TRUE(h->RunUntil(
          [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return h->player().HasQuit();
          },
          30 * 60))
          << "the end of the input quits the settled game" << log.Dump();
      EXPECT_THAT(printed, ::testing::Contains(::testing::StartsWith("quit - Quits the game")));
      EXPECT_TRUE(log.ContainsPart("[DebugConsole] The game is ready: running the commands from standard input."));
      front->Stop();
    } else {
      EXPECT_FALSE(front);
      EXPECT_TRUE(log.ContainsPart("[App] This build has no debug console, so it reads no commands from standard "
                                   "input: stop it with Ctrl+C, or give --frames N."));
      h->RunFor(1);
      EXPECT_FALSE(h->player().HasQuit());
      Quit(*h);
    }
    ::close(fds[0]);
  }
}

// The runs boot the configuration their environment names (app/tests/BootedGameRuns.h): the developer one by
// default, the player build's with DROMAK_BOOTED_CONFIGURATION=player, as the test command runs a set of them;
// so a run of that set that booted the developer configuration fails here.
TEST_F(BuildConfigurationTest, TheRunsBootTheConfigurationTheirEnvironmentNames) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::config) << log.Dump();
  const bool player = PlayerConfiguration();
  std::cout << "[ config   ] the runs boot the " << (player ? "player build's" : "developer") << " configuration"
            << std::endl;
  EXPECT_EQ(Game::config->BuildEnvironment, player ? EBuildEnvironment::Prod : EBuildEnvironment::Dev);
  EXPECT_EQ(Game::config->IAmTester, !player);
  EXPECT_EQ(Game::config->ConsoleEnabled, !player);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->moveByOneButton);
  h->RunFor(1);
  EXPECT_EQ(hud->moveByOneButton->gameObject().activeInHierarchy(), !player) << "the tester's move buttons";
  Quit(*h);
}

}  // namespace build_configuration_in_game_test
