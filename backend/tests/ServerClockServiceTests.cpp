/*
 * Drives ServerClockService through syncs, waits, backoff and shutdown on virtual time, with the
 * test playing the server, the store and the app around it. The service sends a request through
 * ScriptedTransport, which leaves it open; the test answers it and then runs a frame so that the
 * service can take the answer in. Results are read from the clock's state, the log, the analytics
 * entries and the request count. Settings, transport and network are shared by pointer, so a test
 * can change them before or during a run. Make only builds the service, while Started also
 * initializes it and runs the frame that sends the first request.
 */
#include "backend/ServerClockService.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace server_clock_service_tests {

using engine::DateTime;
using engine::TimeSpan;

// Time requests the test answers: each records the monotonic time it was sent at.
class ScriptedTransport final : public IServerTimeTransport {
 public:
  // Must be the same monotonic clock the service gets, so that the send and receive stamps in an
  // answer lie on one time line.
  explicit ScriptedTransport(std::shared_ptr<IMonotonicClock> monotonic) : _monotonic(std::move(monotonic)) {}

  // The returned task stays open until the test answers it or the token cancels it, so a request
  // can last as many virtual frames as a test wants.
  engine::Task<ServerTimeResult> GetTimeAsync(engine::CancellationToken token) override {
    ++requests;
    Pending p{engine::TaskCompletionSource<ServerTimeResult>(), _monotonic->Elapsed()};
    // Cancelling completes the source but leaves its entry in the queue; Take skips such entries
    // later.
    if (token.CanBeCanceled()) token.Register([source = p.source] { source.TrySetCanceled(); });
    pending.push_back(p);
    return p.source.Task();
  }
  // Keeps the timestamp it was given and answers with a fixed 404, since the caller's test reads
  // only the argument.
  engine::Task<ServerTimeCheckResult> CheckAsync(std::int64_t clientUnixTimeMs,
                                                 engine::CancellationToken) override {
    checkedAt = clientUnixTimeMs;
    co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::NotFound, 404, "not found");
  }

  // Answers the oldest open request with the server `ahead` of the device clock now.
  void Succeed(TimeSpan ahead = TimeSpan::Zero(), std::optional<std::int32_t> tolerance = std::nullopt) {
    Pending p = Take();
    const TimeSpan received = _monotonic->Elapsed();
    // The server's time is taken at the middle of the round trip. Sent at 0 s, answered at 0.8 s
    // and 30 s ahead, it is the device time + 30 s - 0.4 s, so a client that adds half the round
    // trip back gets exactly `ahead`.
    const DateTime server = DateTime::UtcNow() + ahead - TimeSpan::FromTicks((received - p.sent).Ticks() / 2);
    p.source.TrySetResult(ServerTimeResult::Success({server, tolerance}, p.sent, received, 200));
  }
  // The code and the text come back in the service's warning and in the analytics entry, which is
  // where the tests look for them.
  void Fail(std::int64_t code, std::string error) {
    Take().source.TrySetResult(
        ServerTimeResult::Fail(EServerTimeRequestStatus::Failed, code, std::move(error)));
  }
  void NotFound() {
    Take().source.TrySetResult(
        ServerTimeResult::Fail(EServerTimeRequestStatus::NotFound, 404, std::string("not found")));
  }
  // Looks at the front entry alone and, unlike Take, does not skip cancelled ones.
  bool Open() const { return !pending.empty() && !pending.front().source.IsCompleted(); }

  int requests = 0;
  std::optional<std::int64_t> checkedAt;

 private:
  // The send time is kept beside the source because a success needs it for the round trip, long
  // after the call has returned.
  struct Pending {
    engine::TaskCompletionSource<ServerTimeResult> source;
    TimeSpan sent;
  };
  // Drops requests that were cancelled meanwhile, so that an answer reaches the oldest one still
  // waiting. Needs an open request: a test must have run the frame that sends it.
  Pending Take() {
    while (!pending.empty() && pending.front().source.IsCompleted()) pending.pop_front();
    EXPECT_FALSE(pending.empty()) << "no open request";
    Pending p = pending.front();
    pending.pop_front();
    return p;
  }
  std::shared_ptr<IMonotonicClock> _monotonic;
  std::deque<Pending> pending;
};

// Keeps the offset in memory and reports no saved tolerance. An offset saved by one service is
// what a second one made in the same test loads.
class MemoryStore final : public IServerTimeStore {
 public:
  std::optional<std::int64_t> LoadDeviceOffsetMs() override { return offsetMs; }
  std::optional<std::int32_t> LoadToleranceSeconds() override { return std::nullopt; }
  void Save(std::int64_t deviceOffsetMs, std::int32_t) override { offsetMs = deviceOffsetMs; }
  std::optional<std::int64_t> offsetMs;
};

// The three tick events share one object; the tests raise only pause and focus, by hand.
class Lifecycle final : public IAppLifecycleEvents {
 public:
  engine::Event<>& TickEvent() override { return tick; }
  engine::Event<>& LateTickEvent() override { return tick; }
  engine::Event<>& FixedTickEvent() override { return tick; }
  engine::Event<>& AppExitEvent() override { return exit; }
  engine::Event<bool>& AppPauseEvent() override { return pause; }
  engine::Event<bool>& AppFocusEvent() override { return focus; }
  engine::Event<> tick;
  engine::Event<> exit;
  engine::Event<bool> pause;
  engine::Event<bool> focus;
};

// Offers no URL of its own; raising `changed` is how a test announces a new session.
class Session final : public IServerSessionInfo {
 public:
  std::optional<std::string> MetaUrl() const override { return std::nullopt; }
  engine::Event<>& Changed() override { return changed; }
  engine::Event<> changed;
};

// Turns calls into text such as "SyncFailed 0 #1 reason", so one comparison covers content, order
// and number. Sanitized and OfflineAhead leave no entry.
class RecordingAnalytics final : public IServerTimeAnalytics {
 public:
  void SyncFailed(std::int64_t code, std::int32_t attempt,
                  const std::optional<std::string>& reason) override {
    events.push_back("SyncFailed " + std::to_string(code) + " #" + std::to_string(attempt) + " " +
                     reason.value_or(""));
  }
  void Drift(TimeSpan offset) override { events.push_back("Drift " + offset.ToString()); }
  void Disabled404() override { events.push_back("Disabled404"); }
  void Sanitized(const std::string&, std::int32_t, TimeSpan) override {}
  void OfflineAhead(TimeSpan) override {}
  std::vector<std::string> events;
};

class Reachability final : public INetworkReachability {
 public:
  bool IsReachable() const override { return reachable; }
  bool reachable = true;
};

// The service on the harness's virtual clock, with a scripted transport.
class ServerClockServiceTest : public ::testing::Test {
 protected:
  // TimeManager holds static state that would leak between tests, so it is reset on both sides.
  // The members are already built when this body runs.
  ServerClockServiceTest() { TimeManager::ResetForTests(); }
  ~ServerClockServiceTest() override {
    // The service stops first, while the harness and its other dependencies still exist, and only
    // then is the static time reset.
    if (service) service->Dispose();
    TimeManager::ResetForTests();
  }

  // Does not start anything, so a test can still choose between StartSync and Initialize. It
  // overwrites `service` without disposing the old one; a test that calls it twice disposes the
  // first itself.
  ServerClockService& Make() {
    service = std::make_shared<ServerClockService>(
        settings, transport, monotonic, store, engine::di::Lazy<IAppLifecycleEvents>([this] {
          return std::static_pointer_cast<IAppLifecycleEvents>(lifecycle);
        }),
        session, analytics, network);
    return *service;
  }
  // After the single frame the first request is open, which is why tests can answer right away.
  ServerClockService& Started() {
    Make().Initialize();
    h.RunFrames(1);
    return *service;
  }
  // Covers the whole test so far, so a test that expects one new warning looks at the last line.
  std::vector<std::string> Warnings() const { return log.Lines(engine::LogType::Warning); }

  testing_support::Harness h{0.25};
  engine::LogCapture log;
  std::shared_ptr<ServerTimeSettings> settings = std::make_shared<ServerTimeSettings>();
  std::shared_ptr<IMonotonicClock> monotonic = std::make_shared<StopwatchMonotonicClock>();
  // Reads `monotonic`, so it has to be declared after it: members are initialized in declaration
  // order.
  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>(monotonic);
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  std::shared_ptr<Lifecycle> lifecycle = std::make_shared<Lifecycle>();
  std::shared_ptr<Session> session = std::make_shared<Session>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<Reachability> network = std::make_shared<Reachability>();
  std::shared_ptr<ServerClockService> service;
};

// Three starts in a row must give one request and one log line, whichever of StartSync and
// Initialize comes first.
TEST_F(ServerClockServiceTest, StartSyncStartsOnceAndADisabledClockOwesNothing) {
  auto& clock = Make();
  clock.StartSync();
  clock.Initialize();  // the boot started it already
  clock.StartSync();
  h.RunFrames(2);
  EXPECT_EQ(transport->requests, 1);
  EXPECT_EQ(log.Count("[ServerClock] started, initial deviceOffset=0.000s"), 1u) << log.Dump();
  EXPECT_EQ(clock.State(), EServerClockState::Unverified);
  // The first service is stopped before the second is made, since both use the same transport and
  // the count of 1 is carried over.
  service->Dispose();
  service.reset();

  // Set before Make, so the second service is disabled from its start.
  settings->_enabled = false;
  auto& off = Make();
  off.Initialize();
  EXPECT_TRUE(log.Contains("[ServerClock] disabled by settings"));
  off.RequestSync();
  h.RunFrames(2);
  EXPECT_EQ(transport->requests, 1) << "no request while disabled";
  // No frame runs between the calls and the checks, so a disabled clock has to return waits that
  // are already complete.
  for (auto wait : {off.WaitForSyncAsync(TimeSpan::FromSeconds(5), {}), off.WaitForBootSyncAsync({}),
                    off.WaitForInitialSyncAsync({})}) {
    EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded);
  }
}

// Boot waits draw on one 3 s budget instead of getting 3 s each: a wait begun at 1 s has 2 s left
// and one begun at 3 s has none.
TEST_F(ServerClockServiceTest, BootWaitsShareOneBudgetAndWaitsNeverThrow) {
  auto& clock = Started();
  const auto waitFrom = [&](double atSeconds) {
    return std::make_pair(atSeconds, clock.WaitForBootSyncAsync({}));
  };
  std::vector<std::pair<double, engine::Task<>>> waits;
  double now = 0;
  for (const double at : {0.0, 1.0, 3.0}) {
    // Runs only the difference to the last start, 0, 1 and then 2 s, so the waits begin at 0, 1
    // and 3 s.
    h.RunFor(at - now);
    now = at;
    waits.push_back(waitFrom(at));
  }
  EXPECT_EQ(waits[2].second.Status(), engine::TaskStatus::Succeeded) << "the budget has run out at t + 3 s";
  // The first wait ends in whichever frame its timeout falls, so the test runs until then instead
  // of naming a frame.
  EXPECT_TRUE(h.RunUntil([&] { return waits[0].second.IsCompleted(); }));
  EXPECT_TRUE(waits[1].second.IsCompleted()) << "the second ends with the first, 2 s after it began";
  EXPECT_TRUE(transport->Open()) << "the request is still running";

  // A plain wait ends at its timeout, or when cancelled, without an error.
  auto timed = clock.WaitForSyncAsync(TimeSpan::FromSeconds(2), {});
  // Checks both sides of the 2 s timeout: still open at 1.75 s, finished at 2.25 s.
  h.RunFor(1.75);
  EXPECT_FALSE(timed.IsCompleted());
  h.RunFor(0.5);
  EXPECT_EQ(timed.Status(), engine::TaskStatus::Succeeded);
  engine::CancellationTokenSource cancel;
  // With 60 s to go, only the cancellation can end this wait within a frame. It ends as succeeded,
  // so callers need no catch around it.
  auto cancelled = clock.WaitForSyncAsync(TimeSpan::FromSeconds(60), cancel.Token());
  cancel.Cancel();
  h.RunFrames(1);
  EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Succeeded);
  // An answer releases every waiter; afterwards no sync is owed.
  auto initial = clock.WaitForInitialSyncAsync({});
  transport->Succeed();
  h.RunFrames(1);
  EXPECT_EQ(initial.Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(clock.WaitForSyncAsync(TimeSpan::FromSeconds(60), {}).Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(clock.State(), EServerClockState::Synced);
  network->reachable = false;
  // Makes a sync owed again; without it the wait would end at once anyway and being offline would
  // prove nothing.
  clock.RequestSync();
  EXPECT_EQ(clock.WaitForInitialSyncAsync({}).Status(), engine::TaskStatus::Succeeded) << "offline: no wait";
}

// Checks the retry delays, the numbering of failures and the limit on analytics, then that a
// success starts all of them afresh.
TEST_F(ServerClockServiceTest, FailuresBackOffAreCountedAndReportedThreeTimes) {
  auto& clock = Started();
  // The k-th failure waits 2, 4, 8 s before the next request.
  const double waits[] = {2, 4, 8};
  for (int i = 0; i < 4; ++i) {
    transport->Fail(0, "Cannot connect to destination host");
    h.RunFrames(1);
    if (i == 3) break;
    const int before = transport->requests;
    // Brackets each delay: for the first failure nothing is sent by 1.5 s, and the retry is out by
    // 2.25 s.
    h.RunFor(waits[i] - 0.5);
    EXPECT_EQ(transport->requests, before) << "still waiting after failure " << i + 1;
    h.RunFor(0.75);
    EXPECT_EQ(transport->requests, before + 1) << "retried after failure " << i + 1;
  }
  const std::vector<std::string> warnings = {
      "[ServerClock] sync failed #1: code=0 Cannot connect to destination host",
      "[ServerClock] sync failed #2: code=0 Cannot connect to destination host",
      "[ServerClock] sync failed #3: code=0 Cannot connect to destination host",
      "[ServerClock] sync failed #4: code=0 Cannot connect to destination host"};
  EXPECT_EQ(Warnings(), warnings);
  // The fourth failure is still logged but sends no event, so a long outage does not flood the
  // analytics.
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"SyncFailed 0 #1 Cannot connect to destination host",
                                      "SyncFailed 0 #2 Cannot connect to destination host",
                                      "SyncFailed 0 #3 Cannot connect to destination host"}));
  EXPECT_EQ(clock.State(), EServerClockState::Unverified);
  // A success resets the count.
  h.RunFor(16.25);
  // The fourth delay is over by now, so a request is open to be answered.
  transport->Succeed();
  h.RunFrames(1);
  clock.RequestSync();
  h.RunFrames(1);
  // Numbered #1 instead of #5, because the success in between cleared the count.
  transport->Fail(503, "HTTP/1.1 503 Service Unavailable");
  h.RunFrames(1);
  EXPECT_EQ(Warnings().back(), "[ServerClock] sync failed #1: code=503 HTTP/1.1 503 Service Unavailable");
}

TEST_F(ServerClockServiceTest, ARequestDuringARequestFollowsAtOnceAndAResumeRepeatsItUncounted) {
  auto& clock = Started();
  transport->Succeed();
  h.RunFrames(1);
  EXPECT_EQ(transport->requests, 1);
  clock.RequestSync();
  h.RunFrames(1);
  ASSERT_EQ(transport->requests, 2);
  // Only remembered while a request is open; it is sent in the frame that takes the current
  // answer.
  clock.RequestSync();  // during the request
  transport->Succeed();
  h.RunFrames(1);
  EXPECT_EQ(transport->requests, 3) << "the next request follows at once";

  // A pause and resume during the request: its answer is dropped and it is asked again, uncounted.
  lifecycle->pause.Raise(true);
  lifecycle->pause.Raise(false);
  // Were this counted, the next request would wait 2 s; that it goes out within one frame shows
  // there is no backoff either.
  transport->Fail(0, "dropped");
  h.RunFrames(1);
  EXPECT_EQ(transport->requests, 4);
  EXPECT_TRUE(Warnings().empty()) << "the dropped answer counts no failure";
  // An ordinary failure again, and it is #1, so the dropped answer used up no number.
  transport->Fail(0, "counted");
  h.RunFrames(1);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"[ServerClock] sync failed #1: code=0 counted"}));
  // A focus loss without a pause and without a gap asks for nothing.
  h.RunFor(3);
  // The 3 s outlast the 2 s delay after the counted failure, so the retry is open here.
  transport->Succeed();
  h.RunFrames(1);
  const int before = transport->requests;
  // Lost and regained with no frame between, so no time passes that could count as a gap.
  lifecycle->focus.Raise(false);
  lifecycle->focus.Raise(true);
  h.RunFrames(2);
  EXPECT_EQ(transport->requests, before);
}

// With an interval of 300 s the second request comes after 15 s; with 10 s the regular resync is
// sooner and the early retry changes nothing.
TEST_F(ServerClockServiceTest, ASlowFirstAnswerGetsOneEarlyRetryUnlessTheIntervalIsShorter) {
  for (const int interval : {300, 10}) {
    SCOPED_TRACE(interval);
    settings->_resyncIntervalSeconds = interval;
    auto& clock = Started();
    h.RunFor(0.75);  // an RTT of 800 ms, give or take a frame
    transport->Succeed();
    h.RunFrames(1);
    // The smaller of 15 s and the interval: 300 gives 15, 10 gives 10.
    const double first = interval > 15 ? 15 : interval;
    h.RunFor(first - 0.5);
    EXPECT_EQ(transport->requests, 1);
    h.RunFor(0.75);
    EXPECT_EQ(transport->requests, 2);
    // The second answer is as slow as the first, so a repeated early retry would show up well
    // before the 299.5 s checked next.
    h.RunFor(0.75);
    transport->Succeed();
    h.RunFrames(1);
    h.RunFor(interval - 0.5);
    EXPECT_EQ(transport->requests, 2) << "the early retry comes once per start";
    h.RunFor(0.75);
    EXPECT_EQ(transport->requests, 3);
    (void)clock;
    service->Dispose();
    service.reset();
    // A new transport brings the request count back to 0 for the next interval; the service using
    // the old one is already disposed.
    transport = std::make_shared<ScriptedTransport>(monotonic);
  }
}

TEST_F(ServerClockServiceTest, A404EndsServerTimeUntilTheSwitchTurnsItOnAndDriftIsReportedOncePerRun) {
  auto& clock = Started();
  transport->Succeed(TimeSpan::FromMinutes(5));
  h.RunFrames(1);
  EXPECT_TRUE(clock.ClockDrifted());
  // Matches the whole seconds only and leaves the fraction open.
  EXPECT_TRUE(log.ContainsPart("[ServerClock] synced: deviceOffset=300.")) << log.Dump();
  clock.SetEnabledOverride(false);
  EXPECT_EQ(clock.State(), EServerClockState::Disabled);
  EXPECT_TRUE(log.Contains("[ServerClock] stopped"));
  clock.SetEnabledOverride(true);
  h.RunFrames(1);
  // Again 5 minutes ahead after a stop and a restart, yet the event list below holds one Drift
  // entry: switching the clock off and on does not begin a new run.
  transport->Succeed(TimeSpan::FromMinutes(5));
  h.RunFrames(1);
  clock.RequestSync();
  h.RunFrames(1);
  transport->NotFound();
  h.RunFrames(1);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Drift 00:05:00", "Disabled404"}))
      << "one drift event per run";
  EXPECT_EQ(Warnings().back(), "[ServerClock] 404 — server time disabled for this session");
  EXPECT_EQ(clock.State(), EServerClockState::Disabled);
  const int requests = transport->requests;
  // After a 404 neither call starts anything, and 400 s give a leftover timer time to fire.
  clock.RequestSync();
  clock.StartSync();
  h.RunFor(400);
  EXPECT_EQ(transport->requests, requests) << "no further requests";
  // The override was already on before the 404; setting it again is still what lifts the block.
  // The state goes back to Unverified even though the clock had synced before.
  clock.SetEnabledOverride(true);
  EXPECT_EQ(clock.State(), EServerClockState::Unverified);
  h.RunFrames(1);
  EXPECT_EQ(transport->requests, requests + 1);
}

TEST_F(ServerClockServiceTest, ASessionChangeWithABlankBaseUrlDropsTheOldAnswerAndAThrowingHandlerSkipsNone) {
  auto& clock = Started();
  int heard = 0;
  // Subscribed first on purpose: if a throw ended the round of handlers, `heard` would stay 0.
  clock.Synced().Subscribe([] { throw std::runtime_error("first handler broke"); });
  clock.Synced().Subscribe([&] { ++heard; });
  // Raised while the first request is open, so the answer that follows belongs to the old session.
  session->changed.Raise();
  transport->Succeed(TimeSpan::FromSeconds(30));  // from the old endpoint
  h.RunFrames(1);
  EXPECT_EQ(clock.State(), EServerClockState::Unverified) << "the old answer is dropped";
  EXPECT_EQ(transport->requests, 2);
  transport->Succeed();
  h.RunFrames(1);
  EXPECT_EQ(clock.State(), EServerClockState::Synced);
  // One and not two, as the dropped answer raises no Synced.
  EXPECT_EQ(heard, 1) << "the second handler hears the sync although the first threw";
  EXPECT_TRUE(log.ContainsPart("first handler broke"));

  // Changed on the running service with no restart, so the service has to look at the setting when
  // the session event arrives.
  settings->_baseUrl = "https://meta.example";
  const int requests = transport->requests;
  session->changed.Raise();
  h.RunFrames(2);
  EXPECT_EQ(transport->requests, requests) << "a configured base URL does not follow the session";
}

TEST_F(ServerClockServiceTest, TheStatusReportAndTheDeviceCheck) {
  settings->_baseUrl = "https://meta.example";
  const DateTime start(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  h.clock().SetUtcNow(start);
  auto& clock = Started();
  // Taken after Started because its frame moves time on. No offset is known yet and time stands
  // still between the calls, so all three clocks in the report show this value.
  const std::string now = TimeManager::UtcNow().ToString("o", engine::CultureInfo::Invariant());
  // Compared as one string, so a change to a field, its order or its spacing shows; "-" marks a
  // value that is not there yet.
  EXPECT_EQ(clock.GetStatusReport(),
            "[ServerClock] state=Unverified enabled=True (settings=True, override=-) pendingCatchUp=00:00:00 "
            "drifted=False\n  game utc=" +
                now + " clock utc=" + now + " device utc=" + now +
                "\n  deviceOffset=0.000s tolerance=60s debugOffset=00:00:00\n  lastSync=- rtt=- lastError=- "
                "baseUrl=https://meta.example");
  // Fills lastError, which was "-" above.
  transport->Fail(0, "Request timeout");
  h.RunFrames(1);
  clock.SetEnabledOverride(true);
  EXPECT_NE(clock.GetStatusReport().find("override=True"), std::string::npos);
  EXPECT_NE(clock.GetStatusReport().find("lastError=Request timeout baseUrl="), std::string::npos);
  auto check = clock.CheckDeviceClockAsync({});
  // No frame has run since the call, so the timestamp must have reached the transport within it
  // and equals the current device time to the millisecond.
  EXPECT_EQ(transport->checkedAt, DateTime::UtcNow().ToUnixMilliseconds()) << "the device's own clock";
}

}  // namespace server_clock_service_tests
