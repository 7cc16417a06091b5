/*
 * Checks that the container prewarm spreads its scan over frames by a time budget, survives a
 * failing type and scans only once. The types are fakes that move the harness's clock and note the
 * frame they ran in. The type list and the scan's state are process-wide, so the fixture clears
 * them around each test.
 */
#include "startup/ContainerPrewarm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace prewarm_test {

using ::testing::ElementsAre;
using testing_support::Harness;

class PrewarmTest : public ::testing::Test {
 protected:
  PrewarmTest() {
    h.Boot();
    ContainerPrewarmer::Reset();
  }
  ~PrewarmTest() override {
    ContainerPrewarmer::SetTypes({});
    ContainerPrewarmer::Reset();
  }

  // A type whose analysis takes `ms` of real time and notes the frame it ran in.
  ContainerPrewarmer::Type Slow(std::string name, int ms, bool fails = false) {
    return {name, [this, name, ms, fails] {
              frames.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
              h.AdvanceRealTime(ms / 1000.0);
              // Thrown after the note and the clock step, so a failing type still shows in
              // `frames` and uses up budget.
              if (fails) throw std::runtime_error("cannot analyse " + name);
            }};
  }

  Harness h;
  std::vector<std::string> frames;
};

TEST_F(PrewarmTest, ScanSpreadsOverFramesByItsBudgetAndSkipsFailingTypes) {
  h.RunFrames(1);
  // 5 + 5 passes 8 ms: the scan yields after the second type; the failing one does not stop it.
  ContainerPrewarmer::SetTypes(
      {Slow("A", 5), Slow("B", 5), Slow("Broken", 1, true), Slow("C", 9), Slow("D", 1)});
  const int f = engine::Time::frameCount();
  auto scan = ContainerPrewarmer::PrewarmAsync();
  EXPECT_FALSE(scan.IsCompleted());
  h.RunUntil([&] { return scan.IsCompleted(); });
  scan.Result();

  // Frame f + 1 holds Broken and C: 1 + 9 passes 8 ms again, which leaves D to f + 2.
  EXPECT_THAT(frames, ElementsAre("A@" + std::to_string(f), "B@" + std::to_string(f),
                                  "Broken@" + std::to_string(f + 1), "C@" + std::to_string(f + 1),
                                  "D@" + std::to_string(f + 2)));
  // The failing type counts as analysed.
  EXPECT_EQ(ContainerPrewarmer::AnalysedCount(), 5);
}

TEST_F(PrewarmTest, SecondCallDuringOrAfterTheScanCompletesAtOnceWithoutScanning) {
  ContainerPrewarmer::SetTypes({Slow("A", 9), Slow("B", 1)});
  auto first = ContainerPrewarmer::PrewarmAsync();
  // A took 9 ms, so the first scan has yielded and B is still to come.
  auto during = ContainerPrewarmer::PrewarmAsync();
  EXPECT_TRUE(during.IsCompleted());
  h.RunUntil([&] { return first.IsCompleted(); });
  auto after = ContainerPrewarmer::PrewarmAsync();
  EXPECT_TRUE(after.IsCompleted());
  EXPECT_EQ(frames.size(), 2u) << "each type analysed once";
}

}  // namespace prewarm_test
