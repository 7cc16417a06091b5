/*
 * Runs one server time synchronisation and lets the boot wait for it within a limited time.
 * StartSync keeps the task in _sync, State judges its outcome, and WaitForBootSyncAsync races it
 * against a timer. A wait that runs out leaves the synchronisation going, so State can still turn
 * to Synced later; only the destructor requests its cancellation.
 */
#include "backend/BootWaitServerClock.h"

#include <utility>

#include "engine/Log.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "sdk/http/Network.h"

namespace {

// Ends when the synchronisation ends, however it ends: for a boot wait an answer and a failure are alike.
engine::Task<> SyncEnded(engine::Task<bool> sync) {
  try {
    co_await sync;
  } catch (...) {
  }
}

}  // namespace

// The cast widens the milliseconds to 64 bits before the multiplication, which could overflow in
// 32.
BootWaitServerClock::BootWaitServerClock(std::shared_ptr<ServerTimeSettings> settings,
                                         std::shared_ptr<IServerTimeSource> source)
    : _bootWait(engine::TimeSpan::FromTicks(static_cast<std::int64_t>(settings->bootSyncWaitMs) *
                                            engine::TicksPerMillisecond)),
      _source(std::move(source)) {}

BootWaitServerClock::~BootWaitServerClock() {
  _stop.Cancel();
}

EServerClockState BootWaitServerClock::State() const {
  if (!_source) return EServerClockState::Disabled;
  // The status is checked first so that Result is read only from a succeeded task; a
  // synchronisation that ends with false stays Unverified.
  const bool synced = _sync.IsValid() && _sync.Status() == engine::TaskStatus::Succeeded && _sync.Result();
  return synced ? EServerClockState::Synced : EServerClockState::Unverified;
}

void BootWaitServerClock::StartSync() {
  if (_syncStarted) return;
  _syncStarted = true;
  if (!_source) {
    engine::Log::Info("[ServerClock] no server time source configured: the game runs on device time");
    return;
  }
  _sync = _source->SyncAsync(_stop.Token());
}

engine::Task<> BootWaitServerClock::WaitForBootSyncAsync(engine::CancellationToken token) {
  const std::int64_t now = engine::TimeSource::Get().MonotonicTicks();
  // Set even when nothing is running yet, so later waits share one allowance: with 3000 ms, a call
  // 1000 ms after the first has 2000 left, and one after 3500 returns at once.
  if (!_bootWaitStartTicks) _bootWaitStartTicks = now;
  // Nothing to wait for unless a synchronisation is running now.
  if (!_sync.IsValid() || _sync.IsCompleted()) co_return;
  const engine::TimeSpan left = _bootWait - engine::TimeSpan::FromTicks(now - *_bootWaitStartTicks);
  if (!sdk::http::Network::IsReachable() || left <= engine::TimeSpan::Zero() ||
      token.IsCancellationRequested()) {
    co_return;
  }
  // With cancellation suppressed, a cancelled token ends the delay normally, so the race finishes
  // without throwing into the boot.
  engine::Task<bool> deadline =
      engine::Delay(left, engine::TimeKind::Realtime, std::move(token)).SuppressCancellation();
  engine::Task<std::size_t> first = engine::WhenAny(SyncEnded(_sync), std::move(deadline));
  co_await first;
}

void ServerClockInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(std::make_shared<ServerTimeSettings>(_settings));
  container.BindInterfacesTo<BootWaitServerClock>().AsSingle();
}
