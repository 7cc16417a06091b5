/*
 * Checks the static TimeManager together with the clocks it can read: which changes of source are
 * announced, what the debug offset does, and how an anchored clock runs. The fixture records the
 * two events into corrections and offsetChanges, so a test installs a clock or an offset and then
 * compares what was recorded. Time moves when a test drives the harness, separately for the wall
 * clock and for real time, which is what makes exact comparisons of two readings possible. The
 * last tests build the clocks directly, without the fixture.
 */
#include "core/TimeManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/GameClock.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

namespace time_manager_tests {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Correction {
  TimeSpan delta;
  bool wasVerified;
  bool operator==(const Correction&) const = default;
};

// A clock whose reading moves one second on every read, so installing it twice would show a change.
class RestlessClock final : public IGameClock {
 public:
  // The first read is 1 s ahead of the device, the second 2 s, and so on; reads_ is mutable
  // because reading is const.
  DateTime UtcNow() const override {
    return Clock::UtcNow() + TimeSpan::FromSeconds(static_cast<double>(++reads_));
  }

 private:
  mutable int reads_ = 0;
};

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::ResetForTests();
    TimeManager::OnServerTimeCorrected.Subscribe([this](TimeSpan delta, bool wasVerified) {
      corrections.push_back({delta, wasVerified});
    });
    TimeManager::OnDateTimeOffsetChanged.Subscribe([this] { ++offsetChanges; });
  }
  void TearDown() override { TimeManager::ResetForTests(); }

  // An anchored clock that reads the device time plus `ahead` now.
  std::shared_ptr<AnchoredGameClock> AnchoredAhead(TimeSpan ahead) {
    // An anchor pairs a UTC instant with the stopwatch reading of the same moment; later readings
    // add what the stopwatch gained since.
    return std::make_shared<AnchoredGameClock>(monotonic, Clock::UtcNow() + ahead, monotonic->Elapsed());
  }

  // Declared before monotonic, whose stopwatch starts from the harness's time as soon as it is
  // constructed.
  testing_support::Harness harness;
  std::shared_ptr<StopwatchMonotonicClock> monotonic = std::make_shared<StopwatchMonotonicClock>();
  std::vector<Correction> corrections;
  int offsetChanges = 0;
};

TEST_F(TimeManagerTest, DebugOffsetMovesUtcNowButNotTheClockReading) {
  const DateTime device = Clock::UtcNow();
  EXPECT_EQ(TimeManager::UtcNow(), device);
  EXPECT_EQ(TimeManager::UtcNow().Kind(), DateTimeKind::Utc);

  TimeManager::SetDebugOffset(TimeSpan::FromDays(1));
  EXPECT_EQ(TimeManager::UtcNow(), device + TimeSpan::FromDays(1));
  EXPECT_EQ(TimeManager::ClockUtcNow(), device);
  EXPECT_EQ(offsetChanges, 1);

  // Setting the offset that is already in force announces nothing, while going back to zero counts
  // as a change.
  TimeManager::SetDebugOffset(TimeSpan::FromDays(1));
  EXPECT_EQ(offsetChanges, 1);
  TimeManager::SetDebugOffset(TimeSpan::Zero());
  EXPECT_EQ(offsetChanges, 2);
  EXPECT_THAT(corrections, IsEmpty());
}

TEST_F(TimeManagerTest, NowIsUtcNowInTheDeviceZone) {
  harness.clock().SetLocalOffset(TimeSpan(3, 0, 0));
  TimeManager::SetDebugOffset(TimeSpan(0, 30, 0));

  const DateTime now = TimeManager::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  // Local time is game time plus the 3 h zone; the 30 min debug offset is already inside UtcNow
  // and must not be added twice.
  EXPECT_EQ(now.Ticks(), (TimeManager::UtcNow() + TimeSpan(3, 0, 0)).Ticks());
}

TEST_F(TimeManagerTest, InstallingWithoutAChangeOfReadingAnnouncesNothing) {
  // A null clock stands for the device clock, which is already the source here, so the reading
  // does not move.
  TimeManager::SetClock(nullptr, true);
  TimeManager::SetClock(std::make_shared<SystemGameClock>(), true);
  EXPECT_THAT(corrections, IsEmpty());

  // Equal to the tick.
  TimeManager::SetClock(AnchoredAhead(TimeSpan::Zero()), false);
  EXPECT_THAT(corrections, IsEmpty());

  // The installed object itself, although its reading moves.
  auto restless = std::make_shared<RestlessClock>();
  TimeManager::SetClock(restless, false);
  corrections.clear();
  TimeManager::SetClock(restless, false);
  EXPECT_THAT(corrections, IsEmpty());
}

TEST_F(TimeManagerTest, CorrectionsCarryTheDeltaAndTheFlag) {
  TimeManager::SetDebugOffset(TimeSpan::FromHours(5));  // never part of a correction
  TimeManager::SetClock(AnchoredAhead(TimeSpan::FromSeconds(90)), false);
  EXPECT_EQ(TimeManager::ClockUtcNow(), Clock::UtcNow() + TimeSpan::FromSeconds(90));

  harness.RunFor(5.0);
  harness.JumpWallClock(30.0);  // the device clock moves alone: the anchored clock does not follow
  // Both clocks gained 5 s from the run, but the jump gave the device another 30 s, so the lead of
  // 90 s has shrunk to 60 s and going back to the device clock is a correction of -60 s.
  TimeManager::SetClock(nullptr, true);

  EXPECT_THAT(corrections, ElementsAre(Correction{TimeSpan::FromSeconds(90), false},
                                       Correction{TimeSpan::FromSeconds(-60), true}));
}

TEST_F(TimeManagerTest, HandlerErrorReachesTheCallerAfterEveryHandlerRan) {
  TimeManager::ResetForTests();
  bool secondCalled = false;
  TimeManager::OnServerTimeCorrected.Subscribe(
      [](TimeSpan, bool) { throw std::out_of_range("first handler"); });
  TimeManager::OnServerTimeCorrected.Subscribe([&](TimeSpan, bool) { secondCalled = true; });
  const auto anchored = AnchoredAhead(TimeSpan::FromSeconds(90));

  // The throwing handler was subscribed first, so the second one runs only if the error is held
  // back until both were called; the new clock must stay installed as well.
  try {
    TimeManager::SetClock(anchored, true);
    FAIL() << "SetClock did not throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "first handler");
  }
  EXPECT_TRUE(secondCalled);
  EXPECT_EQ(TimeManager::ClockUtcNow(), anchored->UtcNow());
}

TEST_F(TimeManagerTest, ResetClockInstallsTheSystemClockSilently) {
  TimeManager::SetClock(AnchoredAhead(TimeSpan::FromSeconds(90)), false);
  corrections.clear();

  // SetClock with a null clock would report -90 s for the same switch; this way back must report
  // nothing.
  TimeManager::ResetClock();

  EXPECT_EQ(TimeManager::ClockUtcNow(), Clock::UtcNow());
  EXPECT_THAT(corrections, IsEmpty());
}

TEST_F(TimeManagerTest, AnchoredClockAdvancesAtTheMonotonicRateOnly) {
  const auto anchored = AnchoredAhead(TimeSpan::Zero());
  const DateTime start = anchored->UtcNow();

  harness.JumpWallClock(3600);                                  // the device's clock is changed
  harness.clock().AdvanceWallClock(TimeSpan::FromSeconds(10));  // the process is suspended
  harness.AdvanceRealTime(2.0);                                 // real time passes

  // Neither the hour nor the 10 s of suspension reaches the stopwatch, so the difference is the 2
  // s of real time.
  EXPECT_EQ(anchored->UtcNow() - start, TimeSpan::FromSeconds(2));
  EXPECT_EQ(anchored->UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(GameClock, StopwatchMonotonicClockStartsAtItsConstruction) {
  testing_support::Harness harness;
  harness.AdvanceRealTime(100.0);
  StopwatchMonotonicClock clock;
  EXPECT_EQ(clock.Elapsed(), TimeSpan::Zero());
  harness.AdvanceRealTime(1.5);
  harness.JumpWallClock(-3600);
  EXPECT_EQ(clock.Elapsed(), TimeSpan::FromSeconds(1.5));
}

TEST(GameClock, AnchoredClockTakesTheAnchorAsUtcWithoutConversion) {
  testing_support::Harness harness;
  harness.clock().SetLocalOffset(TimeSpan(3, 0, 0));
  auto monotonic = std::make_shared<StopwatchMonotonicClock>();
  const DateTime anchor(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Local);

  // The anchor is dated 2 s back on the stopwatch, so the clock reads 12:00:02. Converting the
  // Local value from the +3 h zone would give 09:00:02 instead.
  const AnchoredGameClock clock(monotonic, anchor, monotonic->Elapsed() - TimeSpan::FromSeconds(2));

  EXPECT_EQ(clock.UtcNow().Ticks(), anchor.Ticks() + TimeSpan::FromSeconds(2).Ticks());
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(GameClock, AnchoredClockNeedsAMonotonicSource) {
  try {
    AnchoredGameClock clock(nullptr, DateTime(2026, 1, 1), TimeSpan::Zero());
    FAIL() << "constructed without a monotonic source";
  } catch (const engine::ArgumentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("monotonic"));
    EXPECT_EQ(e.TypeName(), "ArgumentNullException");
  }
}

}  // namespace time_manager_tests
