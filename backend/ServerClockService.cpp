/*
 * Runs the server clock for the app: a loop asks the transport for the time, feeds the answers
 * that still hold to the core, then sleeps until a resync, a retry or a trigger. Initialize
 * subscribes to lifecycle and session events and starts the loop; Dispose undoes both and resets
 * the clock. Resume and session events void a running request through two counters and end the
 * loop's sleep through _trigger. Waiters hang on _attemptDone, which is completed after an attempt
 * and renewed when another is requested.
 */
#include "backend/ServerClockService.h"

#include <exception>
#include <utility>

#include "backend/MetaProfileBackoff.h"
#include "core/TimeManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace {

template <class... Args>
std::string ClockText(std::string_view pattern, const Args&... args) {
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, args...);
}

engine::DateTime ServiceDeviceUtcNow() {
  return engine::DateTime::UtcNow();
}

engine::TimeSpan ClockMs(std::int32_t ms) {
  return engine::TimeSpan::FromTicks(std::int64_t{ms} * engine::TicksPerMillisecond);
}

const char* ReportBool(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// _core is built from _settings, so the class has to declare _settings first: members are
// initialised in declaration order. monotonic is copied because the core needs it as well.
ServerClockService::ServerClockService(
    std::shared_ptr<ServerTimeSettings> settings, std::shared_ptr<IServerTimeTransport> transport,
    std::shared_ptr<IMonotonicClock> monotonic, std::shared_ptr<IServerTimeStore> store,
    engine::di::Lazy<IAppLifecycleEvents> appLifecycleEvents, std::shared_ptr<IServerSessionInfo> session,
    std::shared_ptr<IServerTimeAnalytics> analytics, std::shared_ptr<INetworkReachability> network)
    : _settings(std::move(settings)),
      _transport(std::move(transport)),
      _appLifecycleEvents(std::move(appLifecycleEvents)),
      _analytics(std::move(analytics)),
      _session(std::move(session)),
      _monotonic(monotonic),
      _network(std::move(network)),
      _core(monotonic, std::move(store), ServiceDeviceUtcNow, ClockMs(_settings->MaxRttMs()),
            ClockMs(_settings->CorrectionEventThresholdMs())) {}

ServerClockService::~ServerClockService() {
  CancelLoop();
}

void ServerClockService::Initialize() {
  // The handlers capture this, so Dispose has to unsubscribe them before the service is destroyed.
  _subscribedLifecycle = _appLifecycleEvents.Value();
  _pauseSubscription =
      _subscribedLifecycle->AppPauseEvent().Subscribe([this](bool paused) { OnPause(paused); });
  _focusSubscription =
      _subscribedLifecycle->AppFocusEvent().Subscribe([this](bool focused) { OnFocus(focused); });
  _exitSubscription = _subscribedLifecycle->AppExitEvent().Subscribe([this] { LeaveLifecycle(); });
  _sessionSubscription = _session->Changed().Subscribe([this] { OnSessionChanged(); });
  StartSync();
}

void ServerClockService::Dispose() {
  LeaveLifecycle();
  if (_sessionSubscription != 0) _session->Changed().Unsubscribe(_sessionSubscription);
  _sessionSubscription = 0;
  // The loop holds a shared pointer to the service and keeps it alive until it ends, so cancelling
  // here is what lets the object go.
  CancelLoop();
  TimeManager::ResetClock();
}

// Runs on app exit and again from Dispose; the pointer emptied at the end makes the second call do
// nothing.
void ServerClockService::LeaveLifecycle() {
  if (!_subscribedLifecycle) return;
  _subscribedLifecycle->AppPauseEvent().Unsubscribe(_pauseSubscription);
  _subscribedLifecycle->AppFocusEvent().Unsubscribe(_focusSubscription);
  _subscribedLifecycle->AppExitEvent().Unsubscribe(_exitSubscription);
  _subscribedLifecycle.reset();
}

void ServerClockService::StartSync() {
  if (_autoStartDone) return;
  // Set before the check, so a start refused by the settings also counts as the one automatic
  // start; SetEnabledOverride can still start the clock later.
  _autoStartDone = true;
  if (IsEnabled()) {
    StartClock();
  } else {
    engine::Log::Info("[ServerClock] disabled by settings");
  }
}

// Renews a completed _attemptDone, so later waiters wait for the new attempt, while one still open
// keeps its waiters. The trigger wakes a sleeping loop; set during a request, it stays completed
// and ends the loop's next sleep at once.
void ServerClockService::RequestSync() {
  if (State() == EServerClockState::Disabled) return;
  if (_attemptDone.IsCompleted()) _attemptDone = engine::TaskCompletionSource<>();
  // A copy holds the task while its continuations run: they may replace the member.
  engine::TaskCompletionSource<>(_trigger).TrySetResult();
}

void ServerClockService::SetEnabledOverride(bool enabled) {
  _enabledOverride = enabled;
  if (enabled && State() == EServerClockState::Disabled) StartClock();
  if (!enabled && State() != EServerClockState::Disabled) StopClock();
}

// Races the current attempt against the timeout. SuppressCancellation turns a cancelled timer into
// a plain result, so a cancelled token ends the wait without an exception; the final cancel stops
// a timer that lost.
engine::Task<> ServerClockService::WaitForSyncAsync(engine::TimeSpan timeout,
                                                    engine::CancellationToken token) {
  if (State() == EServerClockState::Disabled || _attemptDone.IsCompleted()) co_return;
  engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinked(token);
  engine::Task<> attempt = _attemptDone.Task();
  engine::Task<bool> timer =
      engine::Delay(timeout, engine::TimeKind::Realtime, linked.Token()).SuppressCancellation();
  engine::Task<std::size_t> first = engine::WhenAny(std::move(attempt), std::move(timer));
  co_await first;
  linked.Cancel();
  linked.Dispose();
}

engine::Task<> ServerClockService::WaitForBootSyncAsync(engine::CancellationToken token) {
  if (!_network->IsReachable()) co_return;
  const engine::TimeSpan now = _monotonic->Elapsed();
  // Every boot wait shares one budget, counted from the first made while online.
  if (!_bootWaitDeadline) _bootWaitDeadline = now + ClockMs(_settings->BootWaitMs());
  // With a boot wait of 5000 ms, a first call at 10 s sets the deadline to 15 s; a call at 13 s
  // gets 2 s and one at 16 s returns at once.
  const engine::TimeSpan left = *_bootWaitDeadline - now;
  if (left <= engine::TimeSpan::Zero()) co_return;
  engine::Task<> wait = WaitForSyncAsync(left, std::move(token));
  co_await wait;
}

// Waits only before the first answer has been applied: once Synced, a running resync holds nobody
// here. It leaves the boot budget alone.
engine::Task<> ServerClockService::WaitForInitialSyncAsync(engine::CancellationToken token) {
  if (!_network->IsReachable() || State() != EServerClockState::Unverified) co_return;
  engine::Task<> wait = WaitForSyncAsync(InitialSyncWait, std::move(token));
  co_await wait;
}

// Sends the raw device time, not the corrected clock, since the device clock is what gets checked.
engine::Task<ServerTimeCheckResult> ServerClockService::CheckDeviceClockAsync(
    engine::CancellationToken token) {
  return _transport->CheckAsync(ServiceDeviceUtcNow().ToUnixMilliseconds(), std::move(token));
}

void ServerClockService::StartClock() {
  _core.Start();
  _refineDone = false;
  engine::Log::Info(
      ClockText("{0} started, initial deviceOffset={1:F3}s", LogTag, _core.DeviceOffset().TotalSeconds()));
  CancelLoop();
  // The first sync is owed from now on.
  engine::TaskCompletionSource<>(_attemptDone).TrySetResult();
  // The old source was completed first to release the waiters that still hold its task.
  _attemptDone = engine::TaskCompletionSource<>();
  _loopCts.emplace();
  SyncLoop(shared_from_this(), _loopCts->Token()).Forget();
}

// The loop is cancelled before the core stops, so a late answer is dropped; the waiters are
// released because no attempt will follow.
void ServerClockService::StopClock() {
  CancelLoop();
  _core.Stop();
  engine::TaskCompletionSource<>(_attemptDone).TrySetResult();
  engine::Log::Info("[ServerClock] stopped");
}

void ServerClockService::CancelLoop() {
  if (!_loopCts) return;
  // Taken out of the member before the cancel, so code that runs on cancellation and comes back
  // here finds nothing to cancel.
  engine::CancellationTokenSource loop = *_loopCts;
  _loopCts.reset();
  loop.Cancel();
  loop.Dispose();
}

// The coroutine keeps its own shared pointer, so the service outlives its suspensions.
engine::Task<> ServerClockService::SyncLoop(std::shared_ptr<ServerClockService> self,
                                            engine::CancellationToken token) {
  int failures = 0;
  try {
    while (!token.IsCancellationRequested()) {
      // Renewed before the request, not after it, so a RequestSync made meanwhile is not lost.
      self->_trigger = engine::TaskCompletionSource<>();
      const std::int32_t generation = self->_generation;
      const std::int32_t resumeEpoch = self->_resumeEpoch;
      engine::Task<ServerTimeResult> request = self->_transport->GetTimeAsync(token);
      const ServerTimeResult result = co_await request;
      // Checked again after the await, so an answer that arrives after a stop or restart does not
      // reach the core.
      if (token.IsCancellationRequested()) co_return;
      // The endpoint or the app's time base changed while the request ran: ask again at once.
      if (generation != self->_generation || resumeEpoch != self->_resumeEpoch) continue;

      const EServerClockSyncOutcome outcome = self->_core.Apply(result);
      engine::TimeSpan delay;
      if (outcome == EServerClockSyncOutcome::Synced) {
        failures = 0;
        self->OnSynced();
        delay = self->ResyncDelay();
      } else if (outcome == EServerClockSyncOutcome::Failed) {
        ++failures;
        self->_failureText.clear();
        engine::text::FormatTo(self->_failureText, engine::CultureInfo::Invariant(),
                               "{0} sync failed #{1}: code={2} {3}", LogTag, failures, result.HttpCode,
                               self->_core.LastError().value_or(""));
        engine::Log::Warning(self->_failureText);
        if (failures <= FailedAnalyticsAttempts) {
          self->_analytics->SyncFailed(result.HttpCode, failures, self->_core.LastError());
        }
        // failures is 1 at the first failure, so that one waits the base delay: with a base of 2 s
        // the waits run 2, 4, 8 s up to the maximum.
        delay = engine::TimeSpan::FromSeconds(MetaProfileBackoff::GetDelaySeconds(
            failures - 1, self->_settings->RetryBaseSeconds(), self->_settings->RetryMaxSeconds()));
      } else if (outcome == EServerClockSyncOutcome::NotFound) {
        engine::Log::Warning("[ServerClock] 404 — server time disabled for this session");
        self->_analytics->Disabled404();
        // The core has already stopped itself in Apply; the waiters are released here because the
        // loop ends before the common release below.
        engine::TaskCompletionSource<>(self->_attemptDone).TrySetResult();
        co_return;
      } else {
        co_return;
      }
      // Waiters are released after every attempt, whatever its outcome.
      engine::TaskCompletionSource<>(self->_attemptDone).TrySetResult();
      engine::Task<> wait = WaitForDelayOrTrigger(self, delay, token);
      co_await wait;
    }
  } catch (const engine::OperationCanceled&) {
  }
}

// A cancelled token also ends this wait without an exception; the loop's own condition then ends
// the loop.
engine::Task<> ServerClockService::WaitForDelayOrTrigger(std::shared_ptr<ServerClockService> self,
                                                         engine::TimeSpan delay,
                                                         engine::CancellationToken token) {
  engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinked(token);
  engine::Task<bool> timer =
      engine::Delay(delay, engine::TimeKind::Unscaled, linked.Token()).SuppressCancellation();
  engine::Task<> trigger = self->_trigger.Task();
  engine::Task<std::size_t> first = engine::WhenAny(std::move(timer), std::move(trigger));
  co_await first;
  linked.Cancel();
  linked.Dispose();
}

// After a sync slower than RefineRttMs the next one comes after RefineDelay instead of the longer
// interval, once per start. A fast sync leaves that chance for a later slow one.
engine::TimeSpan ServerClockService::ResyncDelay() {
  const engine::TimeSpan interval =
      engine::TimeSpan::FromTicks(std::int64_t{_settings->ResyncIntervalSeconds()} * engine::TicksPerSecond);
  const auto& rtt = _core.LastRtt();
  if (!_refineDone && rtt && *rtt > ClockMs(RefineRttMs) && interval > RefineDelay) {
    _refineDone = true;
    return RefineDelay;
  }
  return interval;
}

void ServerClockService::OnSynced() {
  const auto& rtt = _core.LastRtt();
  engine::Log::Info(ClockText("{0} synced: deviceOffset={1:F3}s rtt={2:F0}ms tolerance={3}s", LogTag,
                              _core.DeviceOffset().TotalSeconds(),
                              rtt ? engine::Value(rtt->TotalMilliseconds()) : engine::Value(nullptr),
                              _core.ToleranceSeconds()));
  if (_core.ClockDrifted() && !_driftReported) {
    _driftReported = true;
    _analytics->Drift(_core.DeviceOffset());
  }
  // Each handler on its own: one that throws does not keep the others from hearing of the sync.
  _synced.RaiseGuarded([] {
    // The callback relies on running while the handler's exception is being handled: the bare
    // throw raises it again to sort it by type.
    try {
      throw;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[ServerClock] a Synced handler failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("[ServerClock] a Synced handler failed");
    }
  });
}

void ServerClockService::OnPause(bool paused) {
  if (paused) {
    Background(true);
  } else {
    Resume();
  }
}

void ServerClockService::OnFocus(bool focused) {
  if (focused) {
    Resume();
  } else {
    Background(false);
  }
}

// Pause and focus loss both mark the start of a stay, but only a pause forces a resync on return
// whatever the gap.
void ServerClockService::Background(bool isPause) {
  _wasInBackground = true;
  if (State() == EServerClockState::Disabled) return;
  _core.MarkBackground();
  if (isPause) _pausedSinceResume = true;
}

// Pause and focus events both lead here; the first to arrive clears _wasInBackground and the
// second then does nothing.
void ServerClockService::Resume() {
  if (!_wasInBackground || State() == EServerClockState::Disabled) return;
  _wasInBackground = false;
  bool deferred = false;
  // Online, an answer is expected soon, so a Synced clock holds the gap back for it; offline the
  // gap is applied at once.
  const engine::TimeSpan gap = _core.CatchUpAfterBackground(_network->IsReachable(), deferred);
  if (gap > engine::TimeSpan::Zero()) {
    if (deferred) {
      engine::Log::Info(ClockText("{0} background gap {1} deferred until sync (pending {2})", LogTag, gap,
                                  _core.PendingCatchUp()));
    } else {
      engine::Log::Info(ClockText("{0} caught up {1} after background by device clock", LogTag, gap));
    }
  }
  const bool paused = _pausedSinceResume;
  _pausedSinceResume = false;
  if (paused || gap != engine::TimeSpan::Zero()) {
    // Raised before the request, since a loop woken by it may read the epoch at once and would
    // then have its fresh request voided. An answer asked for before the resume is dropped, as the
    // monotonic clock may have missed part of the stay.
    ++_resumeEpoch;
    RequestSync();
  }
}

void ServerClockService::OnSessionChanged() {
  // A base URL from the settings does not depend on the session, so a session change matters only
  // while it is blank.
  if (!engine::text::Trim(_settings->BaseUrl()).empty() || State() == EServerClockState::Disabled) return;
  ++_generation;
  RequestSync();
}

// Values not known yet, such as the last sync, print as a dash; the times use the round-trip
// format.
std::string ServerClockService::GetStatusReport() const {
  const auto& invariant = engine::CultureInfo::Invariant();
  std::string report = ClockText("{0} state={1}", LogTag, engine::Enum::ToString(State()));
  report +=
      ClockText(" enabled={0} (settings={1}, override={2})", ReportBool(IsEnabled()),
                ReportBool(_settings->Enabled()), _enabledOverride ? ReportBool(*_enabledOverride) : "-");
  report +=
      ClockText(" pendingCatchUp={0} drifted={1}", _core.PendingCatchUp(), ReportBool(_core.ClockDrifted()));
  report += ClockText("\n  game utc={0:o} clock utc={1:o} device utc={2:o}", TimeManager::UtcNow(),
                      TimeManager::ClockUtcNow(), ServiceDeviceUtcNow());
  report +=
      ClockText("\n  deviceOffset={0:F3}s tolerance={1}s debugOffset={2}",
                _core.DeviceOffset().TotalSeconds(), _core.ToleranceSeconds(), TimeManager::DebugOffset());
  report += "\n  lastSync=" +
            (_core.LastSyncUtc() ? _core.LastSyncUtc()->ToString("o", invariant) : std::string("-"));
  report += " rtt=" + (_core.LastRtt() ? ClockText("{0:F0}", _core.LastRtt()->TotalMilliseconds()) + "ms"
                                       : std::string("-"));
  report += " lastError=" + _core.LastError().value_or("-") + " baseUrl=" + _settings->BaseUrl();
  return report;
}
