/*
 * Drives a ServerClockCore through answers, failures, restarts and background gaps, and checks the
 * game clock that TimeManager then shows. The fixture supplies a monotonic clock, a device clock
 * and an in-memory store, so time moves only when a test moves it and results can be compared
 * exactly. Answers go in through Apply; their effects are read back from the core's getters, from
 * the store and from the corrections recorded off TimeManager's event. TimeManager is static state
 * shared between tests, so the fixture resets it on both sides of a test. Start must come before
 * answers count: after Stop, Apply returns Ignored.
 */
#include "backend/ServerClockCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/ServerTimeMath.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"

namespace server_clock_core_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TimeSpan Ms(double ms) {
  return TimeSpan::FromMilliseconds(ms);
}

class VirtualMonotonic final : public IMonotonicClock {
 public:
  TimeSpan Elapsed() const override { return now; }
  // Starts well above zero so that Answer can place the send moment in the past: an RTT of 10 s
  // gives a request sent at 90 s.
  TimeSpan now = TimeSpan::FromSeconds(100);
};

// Stands in for persistent storage. Save also updates the values the Load methods return, so a
// later Start sees the last write, while saves keeps the full sequence and lets a test prove that
// nothing was written. An empty optional means nothing is remembered.
class MemoryStore final : public IServerTimeStore {
 public:
  std::optional<std::int64_t> LoadDeviceOffsetMs() override { return offsetMs; }
  std::optional<std::int32_t> LoadToleranceSeconds() override { return tolerance; }
  void Save(std::int64_t deviceOffsetMs, std::int32_t toleranceSeconds) override {
    saves.emplace_back(deviceOffsetMs, toleranceSeconds);
    offsetMs = deviceOffsetMs;
    tolerance = toleranceSeconds;
  }
  std::optional<std::int64_t> offsetMs;
  std::optional<std::int32_t> tolerance;
  std::vector<std::pair<std::int64_t, std::int32_t>> saves;
};

// One event from TimeManager. In these tests wasVerified is false when the clock changes its
// source (start, first answer, stop, not found) and true for a shift between two server answers or
// for a background gap, even one applied while Unverified.
struct Correction {
  TimeSpan delta;
  bool wasVerified;
  bool operator==(const Correction&) const = default;
};

// The core over a monotonic clock and a device clock the test moves by hand; both advance together
// unless the test says otherwise (a suspended process, a device clock change).
class ServerClockCoreTest : public ::testing::Test {
 protected:
  ServerClockCoreTest() {
    TimeManager::ResetForTests();
    TimeManager::OnServerTimeCorrected.Subscribe([this](TimeSpan delta, bool verified) {
      corrections.push_back({delta, verified});
    });
  }
  ~ServerClockCoreTest() override { TimeManager::ResetForTests(); }

  // Models a running process. The game clock follows the monotonic clock, so moving both by the
  // same span leaves GameAhead unchanged; moving device alone changes it.
  void Advance(TimeSpan span) {
    monotonic->now += span;
    device = device + span;
  }
  // A successful answer: the server's time when it answered, sent `rtt` before now.
  ServerTimeResult Answer(TimeSpan serverAhead, TimeSpan rtt,
                          std::optional<std::int32_t> tolerance = std::nullopt) {
    // Half the RTT is taken off because the anchor adds it back. With serverAhead 5 ms and RTT 200
    // ms the server time is device - 95 ms, and the anchor becomes device + 5 ms, so serverAhead
    // is exactly the offset the core should find.
    const DateTime server = device + serverAhead - TimeSpan::FromTicks(rtt.Ticks() / 2);
    return ServerTimeResult::Success({server, tolerance}, monotonic->now - rtt, monotonic->now, 200);
  }
  // Positive when the game clock is ahead of the device clock. It falls when device is moved
  // forward alone.
  TimeSpan GameAhead() const { return TimeManager::ClockUtcNow() - device; }

  std::shared_ptr<VirtualMonotonic> monotonic = std::make_shared<VirtualMonotonic>();
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  DateTime device{2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc};
  // Declared after monotonic, store and device because its initializer uses them. The lambda reads
  // device on every call, so a change made by a test is seen at once. The two spans are the
  // longest accepted RTT and the smallest shift worth acting on.
  ServerClockCore core{monotonic, store, [this] { return device; }, Ms(10000), Ms(1000)};
  std::vector<Correction> corrections;
};

TEST_F(ServerClockCoreTest, AnswersAreInstalledFirstThenOnlyWhenTheyMoveTheClockOrAreTwiceAsPrecise) {
  core.Start();
  EXPECT_EQ(core.State(), EServerClockState::Unverified);
  // Drops whatever Start itself reported, so that the list below holds the first answer's
  // correction alone.
  corrections.clear();

  // The first answer is always installed, however small its shift.
  ASSERT_EQ(core.Apply(Answer(Ms(5), Ms(200))), EServerClockSyncOutcome::Synced);
  EXPECT_EQ(core.State(), EServerClockState::Synced);
  EXPECT_EQ(corrections, (std::vector<Correction>{{Ms(5), false}}));
  EXPECT_EQ(GameAhead(), Ms(5));
  EXPECT_EQ(core.LastRtt(), Ms(200));
  // The answer carried no tolerance, so the default of 60 seconds is stored with the offset.
  EXPECT_EQ(store->saves, (std::vector<std::pair<std::int64_t, std::int32_t>>{{5, 60}}));

  // Below the threshold, an RTT above half the anchor's: the clock stays, everything else follows the answer.
  Advance(TimeSpan::FromSeconds(10));
  corrections.clear();
  ASSERT_EQ(core.Apply(Answer(Ms(305), Ms(300), 2)), EServerClockSyncOutcome::Synced);
  EXPECT_TRUE(corrections.empty());
  EXPECT_EQ(GameAhead(), Ms(5)) << "the running clock is kept";
  EXPECT_EQ(core.DeviceOffset(), Ms(305));
  EXPECT_EQ(core.ToleranceSeconds(), 2);
  EXPECT_FALSE(core.ClockDrifted());
  EXPECT_EQ(core.LastRtt(), Ms(300));
  // The sync time is read on the running game clock, which stayed 5 ms ahead, not on the 305 ms
  // the answer gave.
  EXPECT_EQ(core.LastSyncUtc(), TimeManager::ClockUtcNow());
  EXPECT_EQ(store->saves.back(), std::make_pair(std::int64_t{305}, 2)) << "a new tolerance is written";

  // Twice as precise as the installed anchor (200 ms): installed although it hardly moves the clock.
  Advance(TimeSpan::FromSeconds(10));
  // The RTT is compared with the installed anchor's 200 ms, not with the 300 ms of the answer that
  // left the clock alone, and exactly half is enough. The shift is 15 - 5 = 10 ms.
  ASSERT_EQ(core.Apply(Answer(Ms(15), Ms(100), 2)), EServerClockSyncOutcome::Synced);
  EXPECT_EQ(corrections, (std::vector<Correction>{{Ms(10), true}}));
  // The anchor's RTT is now 100 ms: 60 ms is not twice as precise, and the offset moved less than the
  // threshold with the same tolerance, so nothing is installed or written.
  const auto saves = store->saves.size();
  // The clock would move 500 - 15 = 485 ms, under the 1000 ms threshold, and 60 ms is above the 50
  // ms needed to replace a 100 ms anchor.
  ASSERT_EQ(core.Apply(Answer(Ms(500), Ms(60), 2)), EServerClockSyncOutcome::Synced);
  EXPECT_EQ(corrections.size(), 1u);
  EXPECT_EQ(store->saves.size(), saves);
  // Past the threshold the clock moves and the offset is written; beyond the tolerance it has drifted.
  ASSERT_EQ(core.Apply(Answer(Ms(2600), Ms(60), 2)), EServerClockSyncOutcome::Synced);
  EXPECT_EQ(corrections.back(), (Correction{Ms(2585), true}));
  EXPECT_EQ(store->saves.back(), std::make_pair(std::int64_t{2600}, 2));
  EXPECT_TRUE(core.ClockDrifted());
}

TEST_F(ServerClockCoreTest, TheRttMaximumIsAcceptedAndABadAnswerKeepsTheAnchor) {
  const DateTime server(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc);
  const struct {
    TimeSpan rtt;
    bool ok;
    std::string error;
  } cases[] = {{TimeSpan::Zero(), true, ""},
               {Ms(10000), true, ""},
               {Ms(10000) + TimeSpan::FromTicks(1), false, "rtt 10000ms > 10000ms"},
               {Ms(12345.6), false, "rtt 12346ms > 10000ms"},
               {TimeSpan::FromTicks(-1), false, "negative rtt"}};
  // The limit is compared in ticks but the message rounds to whole milliseconds, which is why one
  // tick too many reads "10000ms > 10000ms". An accepted anchor pairs the server time plus half
  // the RTT with the moment of receipt, not of sending.
  for (const auto& c : cases) {
    ServerTimeAnchor anchor;
    std::string error;
    const TimeSpan sent = TimeSpan::FromSeconds(50);
    EXPECT_EQ(ServerTimeMath::TryCreateAnchor(server, sent, sent + c.rtt, Ms(10000), anchor, error), c.ok)
        << c.rtt.ToString();
    EXPECT_EQ(error, c.error);
    if (c.ok) {
      EXPECT_EQ(anchor.Utc, server + TimeSpan::FromTicks(c.rtt.Ticks() / 2));
      EXPECT_EQ(anchor.Utc.Kind(), DateTimeKind::Utc);
      EXPECT_EQ(anchor.Monotonic, sent + c.rtt);
    }
  }
  // An odd RTT: the half is truncated to whole 100-ns units.
  ServerTimeAnchor odd;
  std::string error;
  ASSERT_TRUE(
      ServerTimeMath::TryCreateAnchor(server, TimeSpan::Zero(), TimeSpan::FromTicks(3), Ms(1), odd, error));
  EXPECT_EQ(odd.Utc, server + TimeSpan::FromTicks(1));

  core.Start();
  ASSERT_EQ(core.Apply(Answer(Ms(4000), Ms(50))), EServerClockSyncOutcome::Synced);
  corrections.clear();
  // The first answer is one tick over the RTT limit and claims an offset of 90 s, so GameAhead
  // would show it if it were installed. The clocks stand still here, so both can be built up
  // front.
  const std::vector<ServerTimeResult> bad = {
      Answer(Ms(90000), Ms(10000) + TimeSpan::FromTicks(1)),
      ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, 502, std::string("HTTP/1.1 502 Bad Gateway")),
  };
  for (const auto& answer : bad) {
    EXPECT_EQ(core.Apply(answer), EServerClockSyncOutcome::Failed);
    EXPECT_EQ(core.State(), EServerClockState::Synced);
    EXPECT_EQ(GameAhead(), Ms(4000));
  }
  EXPECT_EQ(core.LastError(), "HTTP/1.1 502 Bad Gateway");
  EXPECT_TRUE(corrections.empty());
  ASSERT_EQ(core.Apply(Answer(Ms(4000), Ms(50))), EServerClockSyncOutcome::Synced);
  EXPECT_EQ(core.LastError(), std::nullopt);
}

TEST_F(ServerClockCoreTest, StartTakesTheRememberedOffsetAndToleranceWithinBounds) {
  const struct {
    std::optional<std::int64_t> offsetMs;
    std::optional<std::int32_t> tolerance;
    TimeSpan offset;
    int resolvedTolerance;
  } cases[] = {
      {-1500, 45, Ms(-1500), 45},
      {ServerClockCore::MaxSavedOffsetMs, std::nullopt, Ms(315360000000.0), 60},
      {ServerClockCore::MaxSavedOffsetMs + 1, 0, TimeSpan::Zero(), 60},
      {-ServerClockCore::MaxSavedOffsetMs - 1, std::nullopt, TimeSpan::Zero(), 60},
      {std::nullopt, std::nullopt, TimeSpan::Zero(), 60},
  };
  // One core serves all cases, so Start must read the store again after a Stop. An offset at the
  // limit is accepted; one millisecond beyond it, on either side, is dropped to zero rather than
  // clamped. A stored tolerance of 0 falls back to 60 like a missing one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offsetMs.value_or(0));
    store->offsetMs = c.offsetMs;
    store->tolerance = c.tolerance;
    corrections.clear();
    core.Start();
    EXPECT_EQ(core.State(), EServerClockState::Unverified);
    EXPECT_EQ(core.DeviceOffset(), c.offset);
    EXPECT_EQ(core.ToleranceSeconds(), c.resolvedTolerance);
    EXPECT_EQ(GameAhead(), c.offset) << "device time plus the remembered offset";
    // The anchored clock ignores a change of the device clock.
    device = device + TimeSpan::FromHours(2);
    EXPECT_EQ(GameAhead(), c.offset - TimeSpan::FromHours(2));
    device = device - TimeSpan::FromHours(2);
    for (const auto& correction : corrections) EXPECT_FALSE(correction.wasVerified);
    core.Start();  // a second start does nothing
    // One Stop is enough after two Starts: they are not counted.
    core.Stop();
    EXPECT_EQ(core.State(), EServerClockState::Disabled);
    EXPECT_EQ(core.Apply(Answer(Ms(1), Ms(1))), EServerClockSyncOutcome::Ignored);
  }
}

TEST_F(ServerClockCoreTest, ABackgroundGapIsHeldWhileSyncedAndOnlineUntilTheNextAnswer) {
  core.Start();
  ASSERT_EQ(core.Apply(Answer(Ms(2000), Ms(40))), EServerClockSyncOutcome::Synced);
  // The process is suspended for an hour: the device clock moves, the monotonic clock stands still.
  auto sleep = [&] {
    core.MarkBackground();
    device = device + TimeSpan::FromMinutes(30);
    core.MarkBackground();  // a second mark keeps the first
    device = device + TimeSpan::FromMinutes(30);
  };
  enum class Then { Success, Failure, Stop };
  // The rounds share one core, so the first two must end with the game clock 2000 ms ahead of the
  // device again, since the next round builds on that.
  for (const Then then : {Then::Success, Then::Failure, Then::Stop}) {
    sleep();
    corrections.clear();
    bool deferred = false;
    EXPECT_EQ(core.CatchUpAfterBackground(true, deferred), TimeSpan::FromHours(1));
    EXPECT_TRUE(deferred);
    EXPECT_EQ(core.PendingCatchUp(), TimeSpan::FromHours(1));
    EXPECT_TRUE(corrections.empty());
    if (then == Then::Success) {
      // The answer supersedes the gap: the clock follows the server, not the device.
      ASSERT_EQ(core.Apply(Answer(TimeSpan::FromHours(-1) + Ms(2000), Ms(40))),
                EServerClockSyncOutcome::Synced);
      EXPECT_EQ(core.PendingCatchUp(), TimeSpan::Zero());
      EXPECT_TRUE(corrections.empty()) << "no shift against the running clock";
      EXPECT_EQ(core.CatchUpAfterBackground(true), TimeSpan::Zero()) << "the gap is gone";
      device = device - TimeSpan::FromHours(1);  // back in step with the server for the next round
    } else if (then == Then::Failure) {
      // With no server time to replace it, the held hour is applied now, which brings the game
      // clock back to 2000 ms ahead of the moved device clock.
      EXPECT_EQ(
          core.Apply(ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, 0, std::string("offline"))),
          EServerClockSyncOutcome::Failed);
      EXPECT_EQ(corrections, (std::vector<Correction>{{TimeSpan::FromHours(1), true}}));
      EXPECT_EQ(core.PendingCatchUp(), TimeSpan::Zero());
      EXPECT_EQ(GameAhead(), Ms(2000));
      // Leaves the game clock an hour too far ahead; the answer below pulls it back to 2000 ms for
      // the Stop round.
      device = device - TimeSpan::FromHours(1);
      core.CatchUpAfterBackground(true);
      ASSERT_EQ(core.Apply(Answer(Ms(2000), Ms(40))), EServerClockSyncOutcome::Synced);
    } else {
      core.Stop();
      ASSERT_EQ(corrections.size(), 2u);
      EXPECT_EQ(corrections[0], (Correction{TimeSpan::FromHours(1), true})) << "the gap first";
      EXPECT_FALSE(corrections[1].wasVerified) << "then the device clock";
    }
  }
}

TEST_F(ServerClockCoreTest, AGapIsAppliedAtOnceUnlessSyncedAndOnlineAndSmallOrNegativeGapsAreIgnored) {
  core.Start();
  const struct {
    TimeSpan deviceMoves;
    bool deferUntilSync;
    TimeSpan handled;
  } cases[] = {{TimeSpan::FromMinutes(10), true, TimeSpan::FromMinutes(10)},  // Unverified: not held back
               {TimeSpan::FromMinutes(10), false, TimeSpan::FromMinutes(10)},
               {Ms(999), false, TimeSpan::Zero()},
               {TimeSpan::FromMinutes(-10), false, TimeSpan::Zero()}};
  for (const auto& c : cases) {
    corrections.clear();
    const TimeSpan before = GameAhead();
    core.MarkBackground();
    device = device + c.deviceMoves;
    // Starts as true so that the check below proves the call writes false itself.
    bool deferred = true;
    EXPECT_EQ(core.CatchUpAfterBackground(c.deferUntilSync, deferred), c.handled) << c.deviceMoves.ToString();
    EXPECT_FALSE(deferred);
    // Unhandled movement stays visible: after the 999 ms case the game clock is 999 ms further
    // behind the device clock, while a handled 10 minutes cancels out.
    EXPECT_EQ(GameAhead(), before - c.deviceMoves + c.handled);
    if (c.handled > TimeSpan::Zero()) {
      EXPECT_EQ(corrections, (std::vector<Correction>{{c.handled, true}}));
    }
  }
  // The previous call used up its mark although it returned zero, so a rejected gap is not offered
  // again.
  EXPECT_EQ(core.CatchUpAfterBackground(false), TimeSpan::Zero()) << "no mark";
}

TEST_F(ServerClockCoreTest, ANotFoundStopsTheClockAndAThrowingCorrectionHandlerIsLoggedNotPassedOn) {
  // Joins the fixture's recording handler, which was subscribed earlier, so corrections are still
  // recorded while this one throws.
  TimeManager::OnServerTimeCorrected.Subscribe(
      [](TimeSpan, bool) { throw std::runtime_error("listener broke"); });
  engine::LogCapture log;
  core.Start();
  EXPECT_NO_THROW(core.Apply(Answer(Ms(3000), Ms(10))));
  EXPECT_EQ(core.State(), EServerClockState::Synced);
  EXPECT_TRUE(log.ContainsPart("listener broke")) << log.Dump();
  // Unlike the Failed status, which leaves a synced clock running, NotFound disables the core and
  // hands the game clock back to the device, reported as an unverified correction.
  EXPECT_EQ(
      core.Apply(ServerTimeResult::Fail(EServerTimeRequestStatus::NotFound, 404, std::string("not found"))),
      EServerClockSyncOutcome::NotFound);
  EXPECT_EQ(core.State(), EServerClockState::Disabled);
  EXPECT_EQ(core.LastError(), "not found");
  EXPECT_FALSE(corrections.back().wasVerified);
}

}  // namespace server_clock_core_tests
