#include "startup/UnusedAssetsPurge.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "tests/support/Harness.h"

namespace unused_assets_purge_test {

// The purge's last run is process-wide, so its whole throttle is one sequence on one virtual clock.
TEST(UnusedAssetsPurgeTest, RunsAtOnceThenAtMostOncePerMinuteOfRealTime) {
  testing_support::Harness harness;
  engine::LogCapture log;
  harness.AdvanceRealTime(5);

  std::weak_ptr<engine::Sprite> unused = engine::Sprites::Get("purge_first");
  UnusedAssetsPurge::Run("fight_teardown");
  EXPECT_TRUE(log.Contains("[UnusedAssetsPurge] run: fight_teardown")) << log.Dump();
  EXPECT_TRUE(unused.expired()) << "the first call releases the unused assets";

  struct Step {
    double advanceSeconds;
    const char* reason;
    bool runs;
  };
  const Step steps[] = {
      {59.5, "raid_teardown", false},  // 59.5 s after the run
      {0.5, "home_teardown", true},    // exactly 60 s
      {30, "map_changed", false},      // the interval counts from the latest run
      {30, "map_changed_again", true},
  };
  for (const auto& step : steps) {
    harness.AdvanceRealTime(step.advanceSeconds);
    unused = engine::Sprites::Get(std::string("purge_") + step.reason);
    log.Clear();
    UnusedAssetsPurge::Run(step.reason);
    EXPECT_EQ(log.Contains(std::string("[UnusedAssetsPurge] run: ") + step.reason), step.runs) << step.reason;
    EXPECT_EQ(log.Size(), step.runs ? 1u : 0u) << log.Dump();
    EXPECT_EQ(unused.expired(), step.runs) << step.reason;
  }
}

}  // namespace unused_assets_purge_test
