#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/Worker.h"
#include "tests/support/Harness.h"

using engine::Application;
using engine::Player;
using testing_support::Harness;

namespace {

// Two frames' waits, a worker's job and its answer posted back: what an upload at quit goes through.
engine::Task<> WorkOverFrames(std::vector<std::string>& seen) {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  co_await engine::RunOnWorker([] { return 1; });
  seen.push_back("work done");
}

}  // namespace

// The work a quit hook starts goes on in the task passes of the frames the quit waits through; the game's own
// hooks stand still meanwhile, and the scenes unload only once the work is done.
TEST(QuitHoldTest, TheQuitWaitsForHeldWorkBeforeTheScenesUnloadWithoutRunningFrameHooks) {
  Harness h;
  auto& p = h.player();
  std::vector<std::string> seen;
  bool gaveUp = false;
  engine::Task<> work;
  p.applicationQuit.Add([&] {
    work = WorkOverFrames(seen);
    Application::HoldQuit([&] { return work.IsCompleted(); }, 10, [&] { gaveUp = true; });
  });
  p.unloadScenes.Add([&] { seen.push_back("unloadScenes"); });
  h.RunFrames(2);
  int updates = 0, renders = 0;
  p.update.Add([&] { ++updates; });
  p.render.Add([&] { ++renders; });

  p.RequestQuit();
  h.RunFrames(1);
  EXPECT_TRUE(p.HasQuit()) << "the quit ends within the frame that runs it";
  const std::vector<std::string> expected{"work done", "unloadScenes"};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(gaveUp);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(renders, 0);
}

// A hold that never ends stops holding after its time, on the real clock, and says so through its callback; a
// hold that throws counts as done; one already done costs no frame.
TEST(QuitHoldTest, AHoldThatNeverEndsGivesUpAfterItsRealTimeAndTheQuitGoesOn) {
  struct Case {
    const char* name;
    std::function<bool()> done;
    bool givesUp;
  };
  const std::vector<Case> cases{
      {"never done", [] { return false; }, true},
      {"throws", []() -> bool { throw std::runtime_error("hold failed"); }, false},
      {"done at once", [] { return true; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    auto& p = h.player();
    bool gaveUp = false;
    bool unloaded = false;
    std::int64_t framesAtQuit = 0;
    p.applicationQuit.Add([&] {
      framesAtQuit = engine::Time::frameCount();
      Application::HoldQuit(c.done, 0.2, [&] {
        gaveUp = true;
        EXPECT_FALSE(unloaded);
      });
    });
    p.unloadScenes.Add([&] { unloaded = true; });
    h.RunFrames(1);
    const auto start = std::chrono::steady_clock::now();
    p.RequestQuit();
    h.RunFrames(1);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(p.HasQuit());
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(gaveUp, c.givesUp);
    if (c.givesUp) {
      EXPECT_GE(waited, 0.2);
      EXPECT_LT(waited, 5.0);
    } else {
      EXPECT_EQ(engine::Time::frameCount(), framesAtQuit) << "no quiet frame ran";
    }
  }
}
