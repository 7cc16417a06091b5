/*
 * Checks how FeatureUnloadScheduler delays, replaces, cancels and drops teardowns, with at most
 * one waiting per key. The harness moves 0.1 s a frame and each named teardown adds its name to
 * `ran`, so both order and repeats can be seen. The scheduler sits in a unique_ptr so that a test
 * can destroy it while teardowns wait and run on to see that none fires.
 */
#include "content/FeatureUnloadScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

namespace feature_unload_scheduler_test {

using ::testing::ElementsAre;
using testing_support::Harness;

class FeatureUnloadSchedulerTest : public ::testing::Test {
 protected:
  FeatureUnloadSchedulerTest() { h.Boot(); }
  // The time scale is global, so a test that pauses the game must not leave it at 0 for the next
  // one.
  ~FeatureUnloadSchedulerTest() override { engine::Time::SetTimeScale(1); }

  // Frames of 0.1 s.
  void RunSeconds(double seconds) { h.RunFrames(static_cast<int>(seconds * 10 + 0.5)); }

  std::function<void()> Teardown(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  Harness h{0.1};
  std::unique_ptr<FeatureUnloadScheduler> scheduler = std::make_unique<FeatureUnloadScheduler>();
  std::vector<std::string> ran;
};

TEST_F(FeatureUnloadSchedulerTest, ATeardownRunsOnceAfterItsRealTimeDelayUnlessItsKeyIsCancelled) {
  scheduler->Schedule("feature_a", 2, Teardown("a"));
  scheduler->Schedule("feature_b", 2, Teardown("b"));
  engine::Time::SetTimeScale(0);
  RunSeconds(1.5);
  scheduler->Cancel("feature_b");
  // Cancelling a key that has nothing waiting is allowed and leaves the others alone.
  scheduler->Cancel("feature_unknown");
  EXPECT_TRUE(ran.empty());
  RunSeconds(1);
  EXPECT_THAT(ran, ElementsAre("a")) << "real time runs on while the game is paused";
  EXPECT_FALSE(scheduler->IsScheduled("feature_a"));
  RunSeconds(5);
  EXPECT_THAT(ran, ElementsAre("a"));
}

TEST_F(FeatureUnloadSchedulerTest, ANewerScheduleOfTheKeyReplacesTheWaitingOne) {
  scheduler->Schedule("feature_a", 2, Teardown("first"));
  RunSeconds(1.5);
  scheduler->Schedule("feature_a", 2, Teardown("second"));
  // Now at 2.5 s: the first schedule would have fired at 2 s, while the newer one is due at 3.5 s,
  // which the later run to 3.7 s passes.
  RunSeconds(1);
  EXPECT_TRUE(ran.empty()) << "the delay counts from the newer schedule";
  RunSeconds(1.2);
  EXPECT_THAT(ran, ElementsAre("second"));
}

TEST_F(FeatureUnloadSchedulerTest, TeardownsStillWaitingWhenTheSchedulerGoesNeverRun) {
  scheduler->Schedule("feature_a", 1, Teardown("a"));
  scheduler.reset();
  RunSeconds(2);
  EXPECT_TRUE(ran.empty());
}

TEST_F(FeatureUnloadSchedulerTest, ATeardownMayRescheduleItsKeyAndAThrowingOneIsLogged) {
  engine::LogCapture log;
  int runs = 0;
  // Needs a named std::function because the lambda hands itself to the scheduler again. Only the
  // first run does so, which ends the chain at two.
  std::function<void()> stillInUse = [&] {
    if (++runs == 1) scheduler->Schedule("feature_event", 20, stillInUse);
  };
  scheduler->Schedule("feature_event", 20, stillInUse);
  EXPECT_TRUE(log.Contains("[FeatureUnload] 'feature_event' scheduled: teardown in 20s")) << log.Dump();
  RunSeconds(20.1);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Contains("[FeatureUnload] 'feature_event' teardown NOW")) << log.Dump();
  EXPECT_TRUE(scheduler->IsScheduled("feature_event")) << "the teardown scheduled its key again";
  RunSeconds(20);
  EXPECT_EQ(runs, 2);

  scheduler->Schedule("feature_quests", 1, [] { throw std::runtime_error("view already gone"); });
  // Due at the same moment as the throwing teardown, to show that the exception does not stop the
  // others.
  scheduler->Schedule("feature_home", 1, Teardown("home"));
  RunSeconds(1.2);
  EXPECT_TRUE(log.ContainsPart("view already gone")) << log.Dump();
  EXPECT_THAT(ran, ElementsAre("home"));
  scheduler->Schedule("feature_home", 1, Teardown("home again"));
  // Dispose drops what is waiting even though the scheduler object lives on.
  scheduler->Dispose();
  RunSeconds(2);
  EXPECT_THAT(ran, ElementsAre("home"));
}

}  // namespace feature_unload_scheduler_test
