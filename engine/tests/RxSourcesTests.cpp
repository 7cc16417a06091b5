/*
 * Checks when time-based and per-frame streams deliver, by running a player loop with a fixed step
 * for a known number of frames and comparing a log of what arrived in which frame. The fixture
 * subscribes to a stream and stamps each entry with the frame count at delivery, so frame number
 * times step gives the time at which a value was seen. Parameterized suites repeat one body per
 * clock kind and per kind of source. Several tests also check that a stream which has ended leaves
 * nothing queued in the update loop.
 */
#include "engine/rx/Sources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

namespace rx_sources_tests {

using engine::TimeKind;
using engine::TimeSpan;
using engine::rx::Disposable;
using engine::rx::Observable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Step 0.25 s keeps every sum of steps exact.
class RxSources : public ::testing::Test {
 protected:
  // "value@frame" per value and "done@frame" at completion.
  template <typename T>
  Disposable Record(const Observable<T>& stream) {
    // Both callbacks read the frame count when they run, not when the subscription is made, so the
    // stamp is the frame of delivery.
    return stream.Subscribe(
        [this](const T& v) { log.push_back(Value(v) + "@" + std::to_string(engine::Time::frameCount())); },
        [this] { log.push_back("done@" + std::to_string(engine::Time::frameCount())); });
  }
  // The overload is picked by the stream's value type: tick numbers are formatted, text passes
  // through unchanged. A value type that converts to neither needs an overload of its own before
  // it can be recorded.
  static std::string Value(std::int64_t v) { return std::to_string(v); }
  static std::string Value(const std::string& v) { return v; }

  // Entries still queued for the Update timing. Zero after a stream has ended shows that it left
  // no polling behind.
  std::size_t PendingUpdates() { return harness.player().PendingCount(engine::PlayerLoopTiming::Update); }

  testing_support::Harness harness{0.25};
  std::vector<std::string> log;
};

TEST_F(RxSources, IntervalEmitsEveryPeriodStartingAfterOnePeriod) {
  // 1 s is four steps of 0.25 s, so ticks 0, 1 and 2 fall on frames 4, 8 and 12, and none on
  // subscription.
  Record(engine::rx::Interval(TimeSpan::FromSeconds(1)));
  harness.RunFrames(12);
  EXPECT_THAT(log, ElementsAre("0@4", "1@8", "2@12"));
}

TEST_F(RxSources, IntervalStartsCountingFromTheSubscribingFrame) {
  harness.RunFrames(3);
  // Subscribed after frame 3, so two steps later is frame 5, then 7. Counting from the start of
  // the run would give frames 4 and 6.
  Record(engine::rx::Interval(TimeSpan::FromSeconds(0.5)));
  harness.RunFrames(4);
  EXPECT_THAT(log, ElementsAre("0@5", "1@7"));
}

struct TimeKindCase {
  TimeKind kind;
  // Values after 8 frames of 0.25 s at time scale 0. Real time misses frame 1's nominal step: the
  // clock only moves between frames.
  std::size_t valuesAtScaleZero;
  // Whether a 1 s timer fires in frame 1 after 1 s of real time passed before that frame.
  bool firesOnRealTimeBeforeFrame1;
};

class RxTimer : public RxSources, public ::testing::WithParamInterface<TimeKindCase> {};

TEST_P(RxTimer, OnlyScaledStandsStillAtScaleZero) {
  engine::Time::SetTimeScale(0.0f);
  // Eight frames add 2 s of unscaled time, which is two values, and no scaled time at all. Real
  // time has moved by only seven steps, 1.75 s, when the last pass runs, hence one value.
  Record(engine::rx::Interval(TimeSpan::FromSeconds(1), GetParam().kind));
  harness.RunFrames(8);
  EXPECT_EQ(log.size(), GetParam().valuesAtScaleZero);
}

TEST_P(RxTimer, OnlyRealtimeCountsLiveTimeWithinAFrame) {
  Record(engine::rx::Timer(TimeSpan::FromSeconds(1), GetParam().kind));
  // Moves the real clock by 1 s outside a frame. Frame 1 still adds just its 0.25 s step to the
  // other two clocks, so they stay short of the due time.
  harness.AdvanceRealTime(1.0);
  harness.RunFrames(1);
  EXPECT_EQ(!log.empty(), GetParam().firesOnRealTimeBeforeFrame1);
}

INSTANTIATE_TEST_SUITE_P(RxTimeKinds, RxTimer,
                         ::testing::Values(TimeKindCase{TimeKind::Scaled, 0, false},
                                           TimeKindCase{TimeKind::Unscaled, 2, false},
                                           TimeKindCase{TimeKind::Realtime, 1, true}),
                         [](const auto& info) {
                           // Test name suffixes must be unique and may hold only letters, digits
                           // and underscores.
                           switch (info.param.kind) {
                             case TimeKind::Scaled:
                               return std::string("Scaled");
                             case TimeKind::Unscaled:
                               return std::string("Unscaled");
                             case TimeKind::Realtime:
                               return std::string("Realtime");
                           }
                           // Reached only for a value with no case above.
                           return std::string("Unknown");
                         });

TEST_F(RxSources, NextDueIsThePreviousDuePlusThePeriod) {
  // Elapsed 0.4, 0.8, 1.2 (due 1), 1.6, 2.0 (due 2), 2.4, 2.8, 3.2 (due 3): no drift from late frames.
  harness.SetStep(0.4);
  Record(engine::rx::Interval(TimeSpan::FromSeconds(1), TimeKind::Unscaled));
  harness.RunFrames(8);
  // Restarting the period at the late firing in frame 3 (1.2 s) would make the second value due at
  // 2.2 s and move it from frame 5 to frame 6.
  EXPECT_THAT(log, ElementsAre("0@3", "1@5", "2@8"));
}

TEST_F(RxSources, LongFramesAreCaughtUpOneValuePerFrame) {
  harness.SetStep(3.5);
  Record(engine::rx::Interval(TimeSpan::FromSeconds(1), TimeKind::Unscaled));
  harness.RunFrames(3);  // 10.5 s passed: values 0..9 are due
  // At 3.5 s the values 0, 1 and 2 are already due, yet frame 1 delivers only 0. A long frame
  // therefore causes no burst; the backlog is worked off one pass at a time.
  EXPECT_THAT(log, ElementsAre("0@1", "1@2", "2@3"));
}

TEST_F(RxSources, TimerEmitsOnceAndCompletes) {
  Record(engine::rx::Timer(TimeSpan::FromSeconds(0.5)));
  // The timer is due in frame 2; the four frames after it would show a second value or completion.
  harness.RunFrames(6);
  EXPECT_THAT(log, ElementsAre("0@2", "done@2"));
  EXPECT_EQ(PendingUpdates(), 0u);
}

TEST_F(RxSources, TimerWithZeroDueEmitsInTheFirstUpdatePass) {
  Record(engine::rx::Timer(TimeSpan::Zero()));
  harness.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("0@1", "done@1"));
}

TEST_F(RxSources, TimerWithPeriodEmitsAtDueThenEveryPeriod) {
  // The first argument is the initial delay and the second the period: 0.5 s is frame 2, then
  // every 0.25 s step brings one value.
  Record(engine::rx::Timer(TimeSpan::FromSeconds(0.5), TimeSpan::FromSeconds(0.25)));
  harness.RunFrames(4);
  EXPECT_THAT(log, ElementsAre("0@2", "1@3", "2@4"));
}

TEST_F(RxSources, DisposingStopsTheTimerAndItsPolling) {
  auto handle = Record(engine::rx::Interval(TimeSpan::FromSeconds(0.5)));
  harness.RunFrames(2);
  // Disposed between frames, after value 0. Were the timer still running, value 1 would follow in
  // frame 4.
  handle->Dispose();
  harness.RunFrames(4);
  EXPECT_THAT(log, ElementsAre("0@2"));
  EXPECT_EQ(PendingUpdates(), 0u);
}

TEST_F(RxSources, ThrowingObserverIsLoggedAndEndsTheTimer) {
  engine::LogCapture capture;
  int calls = 0;
  // The exception leaves the callback during the update pass and is logged there instead of
  // escaping from RunFrames. With a period of one step, three frames would give three calls if the
  // timer went on.
  engine::rx::Interval(TimeSpan::FromSeconds(0.25)).Subscribe([&](std::int64_t) {
    ++calls;
    throw engine::InvalidOperation("tick failed");
  });
  harness.RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.ContainsPart("tick failed")) << capture.Dump();
  EXPECT_EQ(PendingUpdates(), 0u);
}

struct FirstValueCase {
  std::string name;
  // A factory rather than a stream, so that the stream is also built inside the frame whose timing
  // is tested.
  std::function<Observable<std::string>()> make;
  // Subscribed in the update stage of frame 2, before that frame's update pass.
  std::vector<std::string> expected;
};

class RxFirstValue : public RxSources, public ::testing::WithParamInterface<FirstValueCase> {};

TEST_P(RxFirstValue, DependsOnWhereTheSubscriptionWasMade) {
  bool subscribed = false;
  const auto hook = harness.player().update.Add([&] {
    // The hook is called again in later frames, so the flag and the frame check together make it
    // subscribe once, in frame 2.
    if (engine::Time::frameCount() != 2 || subscribed) return;
    subscribed = true;
    Record(GetParam().make());
  });
  harness.RunFrames(6);
  // The hook refers to locals of this test, so it is removed before they go out of scope.
  harness.player().update.Remove(hook);
  EXPECT_THAT(log, ::testing::ElementsAreArray(GetParam().expected));
  EXPECT_EQ(PendingUpdates(), 0u);
}

template <typename T>
Observable<std::string> AsText(const Observable<T>& stream) {
  // Replaces each value with the same text, so that sources with different value types fit one
  // case table. Only the frames matter here.
  return stream.Select([](const T&) { return std::string("v"); });
}

INSTANTIATE_TEST_SUITE_P(
    RxSources, RxFirstValue,
    ::testing::Values(
        // The pass still to come in this frame counts.
        FirstValueCase{"EveryUpdate",
                       [] { return AsText(engine::rx::EveryUpdate().Take(3)); },
                       {"v@2", "v@3", "v@4", "done@4"}},
        FirstValueCase{"NextFrame", [] { return AsText(engine::rx::NextFrame()); }, {"v@3", "done@3"}},
        // Like a zero delay: never inside the subscribing frame.
        FirstValueCase{
            "TimerZero", [] { return AsText(engine::rx::Timer(TimeSpan::Zero())); }, {"v@3", "done@3"}},
        FirstValueCase{"TimerZeroRealtime",
                       [] { return AsText(engine::rx::Timer(TimeSpan::Zero(), TimeKind::Realtime)); },
                       {"v@3", "done@3"}}),
    [](const auto& info) { return info.param.name; });

TEST(RxSourcesWithoutPlayer, SubscribingNeedsARunningPlayer) {
  // This precondition is why the test uses no fixture: a harness would bring a player, and
  // subscribing would then succeed.
  ASSERT_EQ(engine::Player::Current(), nullptr);
  EXPECT_THROW(engine::rx::EveryUpdate().Subscribe([](std::int64_t) {}), engine::InvalidOperation);
  // Building the stream is fine; only subscribing needs the loop.
  EXPECT_NO_THROW(engine::rx::Interval(TimeSpan::FromSeconds(1)));
}

}  // namespace rx_sources_tests
