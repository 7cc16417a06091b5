#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/StdinConsole.h"
#include "app/tests/BoardWalkSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/MapTile_Chance.h"
#include "engine/LogCapture.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/scene/GameObject.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"

namespace scripted_minigame_tile_in_game_test {

using ScriptedMinigameTileInGameTest = BootedGameRuns;

// A script on the console's standard input: the commands written into a pipe and what the console prints.
struct Script {
  int fds[2] = {-1, -1};
  std::vector<std::string> printed;
  std::unique_ptr<engine::console::StdinFrontEnd> front;

  explicit Script(testing_support::Harness& h) {
    EXPECT_EQ(::pipe(fds), 0);
    front = app::StartStdinConsole(*h.AppContainer(), false, fds[0],
                                   [this](const std::string& line) { printed.push_back(line); });
  }
  ~Script() {
    if (front) front->Stop();
    ::close(fds[1]);
    ::close(fds[0]);
  }
  void Send(const std::string& command) {
    const std::string line = command + "\n";
    EXPECT_EQ(::write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }
};

NewFortuneWheelView* Wheel() {
  const auto views = engine::Object::FindObjectsOfType<NewFortuneWheelView>(true);
  return views.empty() ? nullptr : views.front();
}

// A script that answers each "[UI]" line with one of its buttons gets through the wheel a board tile opens:
// the wheel's first dialogue is skipped line by line, the wheel then says it waits with its close button, whose
// press gives the board back, where the HUD waits again; the tile's free ticket stays for a later game.
TEST_F(ScriptedMinigameTileInGameTest, AScriptAnswersTheWheelABoardTileOpensThroughItsWaitingLines) {
  engine::LogCapture log;
  auto h = Boot(start);
  RewardedAdsOff adsOff;
  h->RunFor(1);
  const auto tickets = Service<IMinigameTicketsController>();
  ASSERT_TRUE(tickets);
  const std::int32_t ticketsBefore = tickets->GetTickets();
  MapTile_Chance* tile = board_walk_steps::FirstChanceTile();
  ASSERT_TRUE(tile);
  tile->ChangeToMinigame(EMinigameType::FortuneWheel);

  Script script(*h);
  ASSERT_TRUE(script.front);
  script.Send("map_goto " + tile->tileID);
  const std::regex waiting(R"(^\[UI\] (\S+) waits for the player: (.*)$)");
  std::vector<std::string> views;
  std::size_t read = 0;
  bool closed = false;
  bool back = false;
  // The console's reader runs on real time while the frames run on the virtual clock: a little each frame.
  h->RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (read < script.printed.size()) {
          const std::string line = script.printed[read++];
          std::smatch match;
          if (!std::regex_match(line, match, waiting)) continue;
          const std::string view = match[1];
          const std::string buttons = match[2];
          views.push_back(view);
          if (view == "HUD") {
            back = closed;
          } else if (view == "DialogueWindow") {
            script.Send("ui_press Skip");
          } else if (view == "NewFortuneWheelView") {
            EXPECT_EQ(buttons, "CloseButton \"X\"");
            script.Send("ui_press CloseButton");
            closed = true;
          } else {
            return true;
          }
        }
        return back;
      },
      60 * 120);
  ASSERT_TRUE(closed) << ::testing::PrintToString(views) << "\n" << ::testing::PrintToString(script.printed)
                      << log.Dump();
  EXPECT_TRUE(back) << ::testing::PrintToString(views) << log.Dump();
  EXPECT_EQ(views, (std::vector<std::string>{"HUD", "DialogueWindow", "DialogueWindow", "NewFortuneWheelView", "HUD"}));
  EXPECT_FALSE(Wheel()->gameObject().activeSelf());
  EXPECT_EQ(tickets->GetTickets(), ticketsBefore + 1) << "the tile's free ticket is kept for a later game";
  h->RunFor(1);
  Quit(*h);
}

}  // namespace scripted_minigame_tile_in_game_test
