#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/StdinConsole.h"
#include "app/tests/BootedGameRuns.h"
#include "content/LoadingSpinnerView.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/console/StdinFrontEnd.h"

namespace piped_quit_in_game_test {

using PipedQuitInGameTest = BootedGameRuns;

// A piped command waits for the game to settle, and so does a quit, but not for good: with the input locked
// by a load that never ends, the game never settles, and after the front end's longest hold the quit runs,
// the command still waiting before it dropped.
TEST_F(PipedQuitInGameTest, AQuitRunsAfterItsLongestHoldWhenTheGameNeverSettles) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->SetQuitMode(engine::Player::QuitMode::Record);
  auto* spinner = engine::Object::FindObjectOfType<LoadingSpinnerView>(true);
  ASSERT_NE(spinner, nullptr);
  spinner->SetInputLocked(true);

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::vector<std::string> printed;
  auto front = app::StartStdinConsole(*h->AppContainer(), false, fds[0],
                                      [&](const std::string& line) { printed.push_back(line); });
  ASSERT_TRUE(front);
  const std::string input = "help\nquit\n";
  ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  const int quitsBefore = h->player().QuitRequestCount();
  const double since = engine::Time::unscaledTimeAsDouble();
  // The reader runs on real time while the frames run on the virtual clock: a little each frame.
  const bool quit = h->RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return h->player().QuitRequestCount() > quitsBefore;
      },
      60 * 30);
  EXPECT_TRUE(quit) << log.Dump();
  EXPECT_GE(engine::Time::unscaledTimeAsDouble() - since, engine::console::StdinFrontEnd::kLongestEndHoldSeconds);
  EXPECT_EQ(printed, std::vector<std::string>{"Quitting"});
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "[DebugConsole] The game has not settled in 10 s: running 'quit' now, dropping the 1 "
                           "command(s) before it."))
      << log.Dump();
  front->Stop();
  ::close(fds[1]);
  ::close(fds[0]);
  spinner->SetInputLocked(false);
  h->SetQuitMode(engine::Player::QuitMode::Exit);
  Quit(*h);
}

}  // namespace piped_quit_in_game_test
