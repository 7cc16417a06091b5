#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "startup/foundation/StartupProcesses.h"
#include "tests/support/AllocationCounter.h"

namespace idle_frame_test {

// The whole game as the executable runs it, quitting at the end as the executable does.
using BootedGameTest = BootedGameRuns;

TEST_F(BootedGameTest, ASteadyIdleFrameAllocatesNothing) {
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Scn_Game"; }));
  // Past the boot's one-off work: first saves, pools warming up, layouts settling.
  h->RunFor(10.0);
  // Offline, the ready game's refetch of the configuration retries with growing pauses: once one of its
  // attempts has started, the pause after it is made an hour, and the frames are measured after that
  // attempt's work on the worker threads has ended.
  auto processes = h->AppContainer()->Resolve<StartupProcesses>();
  ASSERT_TRUE(processes->FreshConfigs);
  const int attempt = processes->FreshConfigs->Attempt();
  ASSERT_TRUE(h->RunUntil([&] { return processes->FreshConfigs->Attempt() != attempt; }, 60 * 60));
  const auto firstPause = StartupProcess<bool>::FirstRetryPause, maxPause = StartupProcess<bool>::MaxRetryPause;
  StartupProcess<bool>::FirstRetryPause = StartupProcess<bool>::MaxRetryPause = engine::TimeSpan::FromSeconds(3600);
  h->PumpRealTime([] { return false; }, 1.0);
  StartupProcess<bool>::FirstRetryPause = firstPause;
  StartupProcess<bool>::MaxRetryPause = maxPause;

  // The play time is saved every ten seconds of game time (and pumping real time above runs many frames):
  // the frames are measured just after one of those saves, once its hand-off to the writer thread is done,
  // so the next one falls well after them.
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("SaveCloseTime(Normal)"); }, 15 * 60));
  }
  h->RunFrames(30);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  h->RunFrames(5);
  engine::LogCapture during;
  testing_support::AllocationScope allocations;
  h->RunFrames(120);
  EXPECT_EQ(allocations.Count(), 0u) << "heap allocations in two seconds of idle frames" << during.Dump();
  Quit(*h);
}

}  // namespace idle_frame_test
