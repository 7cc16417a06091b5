#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "player/IPlayerTimeTrackingController.h"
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
  // Offline, the ready game's refetch of the configuration fails once and then runs no attempt while no
  // source is reachable: not within the longest pause of its back-off either. The frames are measured
  // after the work of that attempt on the worker threads has ended.
  auto processes = h->AppContainer()->Resolve<StartupProcesses>();
  ASSERT_TRUE(processes->FreshConfigs);
  ASSERT_TRUE(h->RunUntil([&] { return processes->FreshConfigs->Attempt() >= 1; }, 60));
  const int attempt = processes->FreshConfigs->Attempt();
  h->RunFor(StartupProcess<bool>::MaxRetryPause.TotalSeconds() * 2);
  EXPECT_EQ(processes->FreshConfigs->Attempt(), attempt);
  // Offline, the server clock's sync fails and backs off 2, 4, 8 ... up to 60 seconds, its longest pause by
  // now: the frames are measured right after an attempt.
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[ServerClock] sync failed #"); }, 70 * 60));
  }
  h->PumpRealTime([] { return false; }, 1.0);

  // The play time is saved every ten seconds of game time (and pumping real time above runs many frames):
  // the frames are measured just after one of those saves, once its hand-off to the writer thread is done,
  // so the next one falls well after them.
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("SaveCloseTime(Normal)"); }, 15 * 60));
    // The save's cloud upload runs on a worker and comes back to the main loop when it is done, later on a
    // loaded machine: the frames are measured once it is back.
    h->RunUntil([&] { return log.ContainsPart("[FileCloudSaveController]: Uploaded"); }, 5 * 60);
  }
  h->RunFrames(30);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  h->RunFrames(5);
  {
    engine::LogCapture during;
    testing_support::AllocationScope allocations;
    h->RunFrames(120);
    EXPECT_EQ(allocations.Count(), 0u) << "heap allocations in two seconds of idle frames" << during.Dump();
  }

  // Then 50 s of game time, short of the clock's next attempt: five play-time saves, each rescheduling the
  // offline income's notification and uploading to the cloud, and five refreshes of the offers. An upload's
  // work on the writer thread is not counted; its return to the main loop is. The first save after the
  // measured two seconds warms what the saves keep.
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[FileCloudSaveController]: Uploaded"); }, 15 * 60));
  }
  h->RunFrames(30);
  // Counted without a log capture, which would copy the saves' lines.
  auto tracker = h->AppContainer()->Resolve<IPlayerTimeTrackingController>();
  int saves = 0;
  const engine::SubscriptionToken counting = tracker->OnLastTimeCloseUpdated().Subscribe([&saves] { ++saves; });
  std::size_t count = 0;
  {
    testing_support::AllocationScope allocations;
    // A frame now and then waits a moment, as a device's frames do, so each upload's return falls within the
    // frames counted.
    for (int frame = 0; frame < 50 * 60; ++frame) {
      h->RunFrames(1);
      if (frame % 60 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    count = allocations.Count();
  }
  tracker->OnLastTimeCloseUpdated().Unsubscribe(counting);
  EXPECT_GE(saves, 4);
  EXPECT_EQ(count, 0u) << "heap allocations in 50 s of idle frames with their play-time saves";
  EXPECT_EQ(processes->FreshConfigs->Attempt(), attempt);
  Quit(*h);
}

}  // namespace idle_frame_test
