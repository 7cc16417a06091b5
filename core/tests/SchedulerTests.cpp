/*
 * Checks a timer that adds up elapsed seconds and a scheduler that calls back near a due moment.
 * The scheduler gathers elapsed real time up to a check interval, 5 s by default, and at a check
 * it fires if no more than one interval remains. Two clocks are therefore in play: frame time sets
 * the pace of the checks, and the game clock of TimeManager gives the time remaining. TimeManager
 * and the time scale are global, so the scheduler fixture resets them.
 */
#include "core/MScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MTimer.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

namespace scheduler_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(MTimerTest, CountsUpAndReportsRunningOut) {
  struct Case {
    bool selfReset;
    // Expected flags for five ticks of 0.5 s. The fourth reaches the 2 s length; after it the
    // self-resetting timer starts from 0 and ends at 0.5, while the other goes on to 2.5 and still
    // reports true.
    std::vector<bool> runOut;
    float currentAfter;
  };
  const std::vector<Case> cases = {
      {true, {false, false, false, true, false}, 0.5f},
      {false, {false, false, false, true, true}, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selfReset ? "self-resetting" : "one-shot");
    MTimer timer(2.0f, c.selfReset);
    std::vector<bool> runOut;
    for (int i = 0; i < 5; ++i) {
      bool hasRunOut = false;
      timer.Tick(0.5f, hasRunOut);
      runOut.push_back(hasRunOut);
      if (i == 3) {
        EXPECT_EQ(timer.current, c.selfReset ? 0.0f : 2.0f);
      }
    }
    EXPECT_EQ(runOut, c.runOut);
    EXPECT_EQ(timer.current, c.currentAfter);
  }
}

TEST(MTimerTest, SurplusIsDroppedOnReset) {
  MTimer timer(1.0f, true);
  bool hasRunOut = false;
  timer.Tick(1.7f, hasRunOut);
  EXPECT_TRUE(hasRunOut);
  // The 0.7 s beyond the length is lost, so a repeating timer runs late by whatever its ticks
  // overshoot.
  EXPECT_EQ(timer.current, 0.0f);
}

TEST(MTimerTest, ReportsTimeAndProgress) {
  MTimer timer(4.0f, false);
  timer.current = 1.0f;
  EXPECT_EQ(timer.GetTime(), 1.0f);
  // With true it gives the time left: 4 - 1 = 3.
  EXPECT_EQ(timer.GetTime(true), 3.0f);
  EXPECT_EQ(timer.GetProgress(), 0.25f);
  // 9/4 and -1/4 lie outside the range, and progress is clamped to 0..1. A zero length gives 0
  // rather than the result of 0/0.
  timer.current = 9.0f;
  EXPECT_EQ(timer.GetProgress(), 1.0f);
  timer.current = -1.0f;
  EXPECT_EQ(timer.GetProgress(), 0.0f);
  EXPECT_EQ(MTimer(0.0f, false).GetProgress(), 0.0f);
  timer.ResetTimer();
  EXPECT_EQ(timer.current, 0.0f);
}

TEST(MTimerTest, PlainTickCountsScaledFrameTime) {
  testing_support::Harness harness(0.25);
  engine::Time::SetTimeScale(0.5f);
  harness.RunFrames(2);
  MTimer timer(1.0f, false);
  timer.Tick();
  EXPECT_EQ(timer.current, 0.125f);
  // Starts as true to prove that Tick writes the flag even when the timer has not run out. No
  // frame runs between the two ticks, so both add 0.25 * 0.5 = 0.125 s.
  bool hasRunOut = true;
  timer.Tick(hasRunOut);
  EXPECT_FALSE(hasRunOut);
  EXPECT_EQ(timer.current, 0.25f);
  // This test has no fixture to restore the global scale.
  engine::Time::SetTimeScale(1.0f);
}

class MSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::ResetForTests();
    // The first frame takes a nominal step without moving the clocks; later frames move both together.
    harness.RunFrames(1);
    // Hooked in after the first frame, so the scheduler does not count that nominal step.
    harness.player().update.Add([this] { scheduler.Tick(); });
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    TimeManager::ResetForTests();
  }
  double Seconds() const { return engine::Time::unscaledTimeAsDouble(); }

  // Steps exact in binary, so that twenty frames are exactly one check interval.
  testing_support::Harness harness{0.25};
  MScheduler scheduler;
  std::vector<double> calls;
};

TEST_F(MSchedulerTest, ATimeOfDayIsDueTodayUnlessItHasPassed) {
  struct Case {
    std::string name;
    DateTime now;
    DateTime due;
  };
  const TimeSpan tenOClock(10, 0, 0);
  const std::vector<Case> cases = {
      {"a minute before", DateTime(2026, 5, 4, 9, 59, 0, 0, DateTimeKind::Utc),
       DateTime(2026, 5, 4, 10, 0, 0, 0, DateTimeKind::Utc)},
      {"at that very time", DateTime(2026, 5, 4, 10, 0, 0, 0, DateTimeKind::Utc),
       DateTime(2026, 5, 4, 10, 0, 0, 0, DateTimeKind::Utc)},
      {"a minute after", DateTime(2026, 5, 4, 10, 1, 0, 0, DateTimeKind::Utc),
       DateTime(2026, 5, 5, 10, 0, 0, 0, DateTimeKind::Utc)},
      {"after the last day of a month", DateTime(2026, 4, 30, 23, 0, 0, 0, DateTimeKind::Utc),
       DateTime(2026, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.clock().SetUtcNow(c.now);
    scheduler.Schedule(tenOClock, [] {});
    // No frame runs after SetUtcNow, so now plus the remaining time is exactly the due moment. In
    // the third case that is 23 h 59 min ahead.
    EXPECT_EQ(TimeManager::UtcNow() + scheduler.TimeRemaining(), c.due);
  }
}

TEST_F(MSchedulerTest, FiresOnceAtTheFirstCheckWithinOneIntervalOfTheDueMoment) {
  const double start = Seconds();
  scheduler.ScheduleIn(TimeSpan(0, 1, 0), [this] { calls.push_back(Seconds()); });
  // Checks count real time: a paused game still gets its callback.
  engine::Time::SetTimeScale(0.0f);
  // 219 steps of 0.25 s make 54.75 s, one step short of the check at 55 s.
  harness.RunFrames(219);
  EXPECT_TRUE(calls.empty()) << "the check at 50 s is still 10 s away";
  harness.RunFrames(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0] - start, 55.0) << "the check at 55 s is 5 s away";
  harness.RunFrames(480);
  EXPECT_EQ(calls.size(), 1u);

  // With a 2 s interval, 4 s are left at the check at 8 s and 2 s at the check at 10 s, which is
  // the first to fire.
  const double armedAt = Seconds();
  scheduler.ScheduleIn(
      TimeSpan(0, 0, 12), [this] { calls.push_back(Seconds()); }, 2.0f);
  harness.RunFrames(120);
  ASSERT_EQ(calls.size(), 2u) << "scheduling again re-arms it";
  EXPECT_DOUBLE_EQ(calls[1] - armedAt, 10.0);
}

TEST_F(MSchedulerTest, FollowsTheGameClockAtTheNextCheck) {
  const double start = Seconds();
  scheduler.ScheduleIn(TimeSpan(0, 30, 0), [this] { calls.push_back(Seconds()); });
  harness.RunFrames(44);
  EXPECT_TRUE(calls.empty());
  // Set at 11 s, just after the check at 10 s. The due moment now lies in the past, and a passed
  // moment still fires at the next check, at 15 s.
  TimeManager::SetDebugOffset(TimeSpan(0, 30, 0));
  harness.RunFrames(15);
  EXPECT_TRUE(calls.empty()) << "seen only at the next check";
  harness.RunFrames(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0] - start, 15.0);
}

TEST_F(MSchedulerTest, AGivenElapsedTimeFeedsTheChecks) {
  // Not hooked to the harness, so only the explicit ticks below move it.
  MScheduler own(TimeSpan(0, 0, 0), [this] { calls.push_back(0); });
  // Midnight passed: due tomorrow, far more than one interval away.
  own.Tick(5.0f);
  EXPECT_TRUE(calls.empty());
  own.ScheduleIn(TimeSpan(0, 0, 3), [this] { calls.push_back(1); });
  // The clock stands still here, so 3 s remain throughout, already within one interval. What holds
  // the callback back is the check itself, reached at 4.9 + 0.1 = 5 s.
  own.Tick(4.9f);
  EXPECT_TRUE(calls.empty());
  own.Tick(0.1f);
  EXPECT_EQ(calls, std::vector<double>{1});
  own.Tick(50.0f);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace scheduler_tests
