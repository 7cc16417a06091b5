#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/IServerTimeStore.h"
#include "backend/ServerTimeRecords.h"
#include "core/GameClock.h"
#include "core/IServerClock.h"
#include "engine/DateTime.h"

// The server clock's state: turns time answers into anchors, installs the anchored clock into
// TimeManager, keeps the device offset and tolerance (remembered across runs through the store) and
// corrects the clock after the app comes back from the background. No I/O, no waits; main thread.
class ServerClockCore {
 public:
  // 3650 days: a stored offset beyond it is taken as none.
  static constexpr std::int64_t MaxSavedOffsetMs = 315360000000;

  ServerClockCore(std::shared_ptr<IMonotonicClock> monotonic, std::shared_ptr<IServerTimeStore> store,
                  std::function<engine::DateTime()> deviceUtcNow, engine::TimeSpan maxRtt,
                  engine::TimeSpan correctionThreshold);

  // From Disabled: Unverified on device time plus the remembered offset.
  void Start();
  // Back to Disabled and the device clock, after applying a held-back background gap.
  void Stop();
  EServerClockSyncOutcome Apply(const ServerTimeResult& result);
  void MarkBackground();
  // The background gap handled on return (zero when none or below the threshold). While Synced and
  // `deferUntilSync`, the gap is held back for the next answer and `deferred` is set.
  engine::TimeSpan CatchUpAfterBackground(bool deferUntilSync, bool& deferred);
  engine::TimeSpan CatchUpAfterBackground(bool deferUntilSync);

  EServerClockState State() const { return _state; }
  bool ClockDrifted() const { return _clockDrifted; }
  // Server time minus device time; positive when the device clock is behind.
  engine::TimeSpan DeviceOffset() const { return _deviceOffset; }
  std::int32_t ToleranceSeconds() const { return _toleranceSeconds; }
  const std::optional<engine::TimeSpan>& LastRtt() const { return _lastRtt; }
  const std::optional<engine::DateTime>& LastSyncUtc() const { return _lastSyncUtc; }
  const std::optional<std::string>& LastError() const { return _lastError; }
  engine::TimeSpan PendingCatchUp() const { return _pendingCatchUp; }

 private:
  // Every install goes through here: a correction handler's error is logged, never passed on.
  void Install(std::shared_ptr<IGameClock> clock, bool wasVerified);
  void ApplyPendingCatchUp();
  void ApplyCatchUp(engine::TimeSpan gap);
  void SaveIfChanged();

  std::shared_ptr<IMonotonicClock> _monotonic;
  std::shared_ptr<IServerTimeStore> _store;
  std::function<engine::DateTime()> _deviceUtcNow;
  engine::TimeSpan _maxRtt;
  engine::TimeSpan _correctionThreshold;

  EServerClockState _state = EServerClockState::Disabled;
  bool _clockDrifted = false;
  engine::TimeSpan _deviceOffset;
  std::int32_t _toleranceSeconds = 60;
  std::optional<engine::TimeSpan> _lastRtt;
  std::optional<engine::DateTime> _lastSyncUtc;
  std::optional<std::string> _lastError;
  engine::TimeSpan _pendingCatchUp;

  std::int64_t _savedOffsetMs = 0;
  std::int32_t _savedTolerance = 0;
  engine::TimeSpan _anchorRtt;
  std::optional<engine::DateTime> _backgroundDeviceUtc;
  engine::TimeSpan _backgroundMonotonic;
};
