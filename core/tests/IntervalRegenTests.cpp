/*
 * Checks the arithmetic that turns elapsed time into regained units, and the loop that repeats a
 * callback over frames. Calculate gets the current time and the last anchor as arguments, so its
 * cases need no clock; the caller carries the state by storing the returned NextClaimTime for the
 * next call. The loop tests share a harness that advances frames by hand and a tick counter.
 */
#include "core/IntervalRegen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/PeriodicLoop.h"
#include "engine/DateTime.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace interval_regen_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

const DateTime kNow(2026, 3, 14, 12, 0, 0, 0, DateTimeKind::Utc);

TimeSpan Minutes(int m) {
  return TimeSpan(0, m, 0);
}

TEST(IntervalRegenTest, CalculatesUnitsAnchorAndCountdown) {
  struct Case {
    std::string name;
    DateTime lastClaim;
    TimeSpan interval;
    int current;
    int max;
    IntervalRegenResult expected;
  };
  // Each expected result is units, new anchor, time left. 25 minutes at 10 per unit give 2 units,
  // an anchor moved by 20 to now − 5, and 5 minutes left. The anchor moves by whole intervals even
  // when the room under the maximum limits the units: 60 minutes hold 6, the room is 5 − 4, so 1
  // is added. In the last case that room, taken in 32 bits, would overflow.
  const std::vector<Case> cases = {
      {"never claimed counts from now", DateTime::MinValue(), Minutes(10), 0, 5, {0, kNow, Minutes(10)}},
      {"two whole intervals fit", kNow - Minutes(25), Minutes(10), 3, 5, {2, kNow - Minutes(5), Minutes(5)}},
      {"a full counter still moves the anchor",
       kNow - Minutes(25),
       Minutes(10),
       5,
       5,
       {0, kNow - Minutes(5), Minutes(5)}},
      {"units beyond the cap are lost, not banked",
       kNow - Minutes(60),
       Minutes(10),
       4,
       5,
       {1, kNow, Minutes(10)}},
      {"a last claim in the future counts from now",
       kNow + Minutes(3),
       Minutes(10),
       1,
       5,
       {0, kNow, Minutes(10)}},
      {"current above max adds nothing",
       kNow - Minutes(35),
       Minutes(10),
       7,
       5,
       {0, kNow - Minutes(5), Minutes(5)}},
      {"exactly on an interval boundary", kNow - Minutes(20), Minutes(10), 0, 5, {2, kNow, Minutes(10)}},
      {"not yet one interval",
       kNow - TimeSpan::FromTicks(1),
       Minutes(10),
       0,
       5,
       {0, kNow - TimeSpan::FromTicks(1), Minutes(10) - TimeSpan::FromTicks(1)}},
      {"a zero interval changes nothing",
       kNow - Minutes(25),
       TimeSpan::Zero(),
       0,
       5,
       {0, kNow - Minutes(25), TimeSpan::Zero()}},
      {"a negative interval changes nothing",
       kNow - Minutes(25),
       -Minutes(10),
       0,
       5,
       {0, kNow - Minutes(25), TimeSpan::Zero()}},
      {"a negative current does not overflow the room",
       kNow - Minutes(30),
       Minutes(10),
       INT32_MIN,
       INT32_MAX,
       {3, kNow, Minutes(10)}},
  };
  const IntervalRegen regen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IntervalRegenResult r = regen.Calculate(kNow, c.lastClaim, c.interval, c.current, c.max);
    EXPECT_EQ(r.ToAdd, c.expected.ToAdd);
    EXPECT_EQ(r.NextClaimTime, c.expected.NextClaimTime) << r.NextClaimTime.Ticks();
    EXPECT_EQ(r.TimeUntilNext, c.expected.TimeUntilNext) << r.TimeUntilNext.TotalSeconds();
  }
}

TEST(IntervalRegenTest, StoringTheAnchorAddsEachUnitOnceOverRepeatedChecks) {
  // A ticket counter checked every 7 minutes for an hour, storing the anchor each time as callers do.
  const IntervalRegen regen;
  DateTime lastClaim = kNow;
  int tickets = 0;
  for (int minute = 7; minute <= 63; minute += 7) {
    const auto r = regen.Calculate(kNow + Minutes(minute), lastClaim, Minutes(10), tickets, 100);
    tickets += r.ToAdd;
    // The anchor keeps the remainder: at minute 14 it becomes 10, not 14. Storing the check time
    // instead would restart the wait every 7 minutes and never reach 10.
    lastClaim = r.NextClaimTime;
  }
  EXPECT_EQ(tickets, 6);
  EXPECT_EQ(lastClaim, kNow + Minutes(60));
}

class PeriodicLoopTest : public ::testing::Test {
 protected:
  // Steps exact in binary, so four frames are exactly the one-second interval.
  testing_support::Harness harness{0.25};
  int ticks = 0;
};

TEST_F(PeriodicLoopTest, TicksAtOnceThenEveryIntervalUntilStopped) {
  PeriodicLoop loop(TimeSpan::FromSeconds(1), [this] { ++ticks; });
  loop.Start();
  EXPECT_EQ(ticks, 1) << "the first tick runs on Start";
  // Three frames make 0.75 seconds, so the next one completes the interval.
  harness.RunFrames(3);
  EXPECT_EQ(ticks, 1);
  harness.RunFrames(1);
  EXPECT_EQ(ticks, 2);
  harness.RunFrames(4);
  EXPECT_EQ(ticks, 3);

  loop.Stop();
  // Three intervals long, enough for a running loop to show itself.
  harness.RunFrames(12);
  EXPECT_EQ(ticks, 3);
  loop.Stop();  // not running: nothing happens
}

TEST_F(PeriodicLoopTest, StartingAgainReplacesTheRunningLoop) {
  PeriodicLoop loop(TimeSpan::FromSeconds(1), [this] { ++ticks; });
  loop.Start();
  loop.Start();
  EXPECT_EQ(ticks, 2) << "each Start ticks at once";
  // Two running loops would have brought the count to 4 here.
  harness.RunFrames(4);
  EXPECT_EQ(ticks, 3) << "only one loop runs";

  loop.Stop();
  loop.Start();
  EXPECT_EQ(ticks, 4);
}

TEST_F(PeriodicLoopTest, AFailingTickEndsItsLoopIsReportedAndTheLoopCanStartAgain) {
  int reported = 0;
  // The handler is shared state and captures a local by reference, so the previous one is put back
  // at the end.
  const auto previous = engine::UnobservedTaskFailures::SetHandler([&](std::exception_ptr) { ++reported; });
  bool fail = true;
  PeriodicLoop loop(TimeSpan::FromSeconds(1), [&] {
    // Counted before the throw, so a failing tick still shows.
    ++ticks;
    if (fail) throw std::runtime_error("text view gone");
  });
  loop.Start();
  harness.RunFrames(12);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(reported, 1);

  fail = false;
  loop.Start();
  harness.RunFrames(4);
  // One failed tick, one at the second Start, one after the four frames.
  EXPECT_EQ(ticks, 3);
  engine::UnobservedTaskFailures::SetHandler(previous);
}

TEST_F(PeriodicLoopTest, DestroyingTheLoopStopsIt) {
  {
    PeriodicLoop loop(TimeSpan::FromSeconds(1), [this] { ++ticks; });
    loop.Start();
  }
  harness.RunFrames(12);
  EXPECT_EQ(ticks, 1);
}

}  // namespace interval_regen_tests
