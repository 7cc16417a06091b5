/*
 * Holds the server clock's state machine. Start moves it from Disabled to Unverified, a usable
 * answer passed to Apply moves it to Synced, and Stop or a NotFound answer takes it back to
 * Disabled. An anchored clock pairs a UTC time with a monotonic reading, and each new clock goes
 * through Install into TimeManager. MarkBackground and CatchUpAfterBackground work as a pair
 * around a stay in the background; the gap they find is applied at once or held until the next
 * answer or failure.
 */
#include "backend/ServerClockCore.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "backend/ServerTimeMath.h"
#include "core/TimeManager.h"
#include "engine/Log.h"

namespace {

engine::TimeSpan AbsSpan(engine::TimeSpan span) {
  return span < engine::TimeSpan::Zero() ? -span : span;
}

}  // namespace

ServerClockCore::ServerClockCore(std::shared_ptr<IMonotonicClock> monotonic,
                                 std::shared_ptr<IServerTimeStore> store,
                                 std::function<engine::DateTime()> deviceUtcNow, engine::TimeSpan maxRtt,
                                 engine::TimeSpan correctionThreshold)
    : _monotonic(std::move(monotonic)),
      _store(std::move(store)),
      _deviceUtcNow(std::move(deviceUtcNow)),
      _maxRtt(maxRtt),
      _correctionThreshold(correctionThreshold) {}

void ServerClockCore::Start() {
  if (_state != EServerClockState::Disabled) return;
  const auto storedOffset = _store->LoadDeviceOffsetMs();
  _savedOffsetMs = storedOffset && std::llabs(*storedOffset) <= MaxSavedOffsetMs ? *storedOffset : 0;
  // 0 stands for no remembered tolerance and is what SaveIfChanged compares with later.
  _savedTolerance = _store->LoadToleranceSeconds().value_or(0);
  _toleranceSeconds = ServerTimeMath::ResolveTolerance(std::nullopt, _savedTolerance);
  _deviceOffset = engine::TimeSpan::FromTicks(_savedOffsetMs * engine::TicksPerMillisecond);
  _lastError.reset();
  _state = EServerClockState::Unverified;
  _backgroundDeviceUtc.reset();
  _pendingCatchUp = engine::TimeSpan::Zero();
  Install(std::make_shared<AnchoredGameClock>(_monotonic, _deviceUtcNow().Add(_deviceOffset),
                                              _monotonic->Elapsed()),
          false);
}

void ServerClockCore::Stop() {
  if (_state == EServerClockState::Disabled) return;
  ApplyPendingCatchUp();
  _state = EServerClockState::Disabled;
  _backgroundDeviceUtc.reset();
  Install(std::make_shared<SystemGameClock>(), false);
}

EServerClockSyncOutcome ServerClockCore::Apply(const ServerTimeResult& result) {
  if (_state == EServerClockState::Disabled) return EServerClockSyncOutcome::Ignored;
  if (result.Status == EServerTimeRequestStatus::Failed) {
    _lastError = result.Error;
    // No answer came to replace a held-back gap, so it goes into the clock now; the state stays as
    // it was, Synced included.
    ApplyPendingCatchUp();
    return EServerClockSyncOutcome::Failed;
  }
  if (result.Status == EServerTimeRequestStatus::NotFound) {
    _lastError = result.Error;
    Stop();
    return EServerClockSyncOutcome::NotFound;
  }
  ServerTimeAnchor anchor;
  std::string error;
  if (!ServerTimeMath::TryCreateAnchor(result.Snapshot.ServerUtc, result.MonotonicSent,
                                       result.MonotonicReceived, _maxRtt, anchor, error)) {
    _lastError = error;
    ApplyPendingCatchUp();
    return EServerClockSyncOutcome::Failed;
  }
  // The server answer supersedes a held-back background gap.
  _pendingCatchUp = engine::TimeSpan::Zero();
  // Still in the background: the answer already covers the time up to now, so the mark moves here
  // and the return counts only what follows.
  if (_backgroundDeviceUtc) {
    _backgroundDeviceUtc = _deviceUtcNow();
    _backgroundMonotonic = _monotonic->Elapsed();
  }
  auto candidate = std::make_shared<AnchoredGameClock>(_monotonic, anchor.Utc, anchor.Monotonic);
  const bool wasSynced = _state == EServerClockState::Synced;
  const engine::TimeSpan shift = candidate->UtcNow() - TimeManager::ClockUtcNow();
  // An answer with at most half the anchor's round trip replaces it even for a small shift: 80 ms
  // replaces 200 ms, 120 ms does not.
  const bool morePrecise = engine::TimeSpan::FromTicks(2 * anchor.Rtt.Ticks()) <= _anchorRtt;
  if (!wasSynced || AbsSpan(shift) >= _correctionThreshold || morePrecise) {
    Install(candidate, wasSynced);
    _anchorRtt = anchor.Rtt;
  }
  _toleranceSeconds = ServerTimeMath::ResolveTolerance(result.Snapshot.ToleranceSeconds, _toleranceSeconds);
  // Measured on the candidate even when the running clock was kept, so the offset follows the
  // newest answer.
  _deviceOffset = candidate->UtcNow() - _deviceUtcNow();
  _clockDrifted = AbsSpan(_deviceOffset) >
                  engine::TimeSpan::FromTicks(std::int64_t{_toleranceSeconds} * engine::TicksPerSecond);
  SaveIfChanged();
  _state = EServerClockState::Synced;
  _lastRtt = anchor.Rtt;
  _lastSyncUtc = TimeManager::ClockUtcNow();
  _lastError.reset();
  return EServerClockSyncOutcome::Synced;
}

void ServerClockCore::MarkBackground() {
  // The first mark wins, so a pause that follows a focus loss does not shorten the measured stay.
  if (_state == EServerClockState::Disabled || _backgroundDeviceUtc) return;
  _backgroundDeviceUtc = _deviceUtcNow();
  _backgroundMonotonic = _monotonic->Elapsed();
}

engine::TimeSpan ServerClockCore::CatchUpAfterBackground(bool deferUntilSync, bool& deferred) {
  deferred = false;
  if (!_backgroundDeviceUtc) return engine::TimeSpan::Zero();
  // The time the device clock counted and the monotonic clock did not: 600 s against 100 s gives a
  // gap of 500 s. A negative gap, as after the device clock was set back, is dropped below.
  const engine::TimeSpan gap =
      (_deviceUtcNow() - *_backgroundDeviceUtc) - (_monotonic->Elapsed() - _backgroundMonotonic);
  _backgroundDeviceUtc.reset();
  if (_state == EServerClockState::Disabled || gap < _correctionThreshold ||
      gap <= engine::TimeSpan::Zero()) {
    return engine::TimeSpan::Zero();
  }
  if (deferUntilSync && _state == EServerClockState::Synced) {
    // Gaps from several stays add up until an answer replaces them or a failure applies them.
    _pendingCatchUp = _pendingCatchUp + gap;
    deferred = true;
  } else {
    ApplyCatchUp(gap);
  }
  return gap;
}

engine::TimeSpan ServerClockCore::CatchUpAfterBackground(bool deferUntilSync) {
  bool deferred = false;
  return CatchUpAfterBackground(deferUntilSync, deferred);
}

void ServerClockCore::Install(std::shared_ptr<IGameClock> clock, bool wasVerified) {
  try {
    TimeManager::SetClock(std::move(clock), wasVerified);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ServerClock] a clock correction handler failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("[ServerClock] a clock correction handler failed");
  }
}

void ServerClockCore::ApplyPendingCatchUp() {
  if (_pendingCatchUp <= engine::TimeSpan::Zero()) return;
  const engine::TimeSpan gap = _pendingCatchUp;
  // Cleared before the install, so a correction handler that leads back here does not apply the
  // gap twice.
  _pendingCatchUp = engine::TimeSpan::Zero();
  ApplyCatchUp(gap);
}

void ServerClockCore::ApplyCatchUp(engine::TimeSpan gap) {
  Install(std::make_shared<AnchoredGameClock>(_monotonic, TimeManager::ClockUtcNow().Add(gap),
                                              _monotonic->Elapsed()),
          true);
}

// Compares with the last written offset, not the last measured one, so slow drift adds up until it
// is written. With a threshold of 2000 ms and 5000 saved, 6500 is skipped and 7100 is written.
void ServerClockCore::SaveIfChanged() {
  const std::int64_t deviceOffsetMs = _deviceOffset.Ticks() / engine::TicksPerMillisecond;
  const std::int64_t thresholdMs = _correctionThreshold.Ticks() / engine::TicksPerMillisecond;
  if (std::llabs(deviceOffsetMs - _savedOffsetMs) < thresholdMs && _toleranceSeconds == _savedTolerance)
    return;
  _store->Save(deviceOffsetMs, _toleranceSeconds);
  _savedOffsetMs = deviceOffsetMs;
  _savedTolerance = _toleranceSeconds;
}
