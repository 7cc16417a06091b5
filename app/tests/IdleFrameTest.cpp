#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGame.h"
#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace {

// The whole game, booted headless on the shipped data in a fresh data folder, as the executable runs it;
// it quits at the end as the executable does.
class BootedGameTest : public ::testing::Test {
 protected:
  BootedGameTest() {
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    app::InstallHeadlessGame(h.player());
    h.Boot();
  }
  ~BootedGameTest() override {
    h.player().RequestQuit();
    h.RunFrames(1);
    engine::Application::Testing::SetAppDataPath(previousAppData);
  }

  std::string previousAppData = engine::Application::AppDataPath();
  engine::TestDataFolder data;
  testing_support::Harness h;
};

TEST_F(BootedGameTest, ASteadyIdleFrameAllocatesNothing) {
  ASSERT_TRUE(h.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Scn_Game"; }));
  // Past the boot's one-off work: first saves, pools warming up, layouts settling.
  h.RunFor(10.0);

  testing_support::AllocationScope allocations;
  h.RunFrames(120);
  EXPECT_EQ(allocations.Count(), 0u) << "heap allocations in two seconds of idle frames";
}

}  // namespace
