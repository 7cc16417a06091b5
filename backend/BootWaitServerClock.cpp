#include "backend/BootWaitServerClock.h"

#include <utility>

#include "engine/Log.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/task/Waits.h"
#include "sdk/http/Network.h"

BootWaitServerClock::BootWaitServerClock(std::shared_ptr<ServerTimeSettings> settings)
    : _bootWait(engine::TimeSpan::FromTicks(static_cast<std::int64_t>(settings->bootSyncWaitMs) *
                                            engine::TicksPerMillisecond)) {}

void BootWaitServerClock::StartSync() {
  if (_syncStarted) return;
  _syncStarted = true;
  engine::Log::Info("[ServerClock] no server time source in this build: boot waits end at their deadline");
}

engine::Task<> BootWaitServerClock::WaitForBootSyncAsync(engine::CancellationToken token) {
  const std::int64_t now = engine::TimeSource::Get().MonotonicTicks();
  if (!_bootWaitStartTicks) _bootWaitStartTicks = now;
  const engine::TimeSpan left = _bootWait - engine::TimeSpan::FromTicks(now - *_bootWaitStartTicks);
  if (!sdk::http::Network::IsReachable() || left <= engine::TimeSpan::Zero() ||
      token.IsCancellationRequested()) {
    co_return;
  }
  co_await engine::Delay(left, engine::TimeKind::Realtime, std::move(token)).SuppressCancellation();
}

void ServerClockInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(std::make_shared<ServerTimeSettings>(_settings));
  container.BindInterfacesTo<BootWaitServerClock>().AsSingle();
}
