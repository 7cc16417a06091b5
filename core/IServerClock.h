#pragma once

#include <string>

#include "core/ServerTimeCheckResult.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Disabled: no server clock, the game runs on device time; Unverified: device time plus the remembered
// offset until a server answer is applied; Synced: at least one server answer applied since the last start.
DROMAK_ENUM(EServerClockState, int, Disabled = 0, Unverified = 1, Synced = 2)

// The game's server time service: the server-anchored game clock, its sync loop and the waits for it.
// It sits beside the game clocks so that every layer above them can read it; it is implemented in backend/.
class IServerClock {
 public:
  virtual ~IServerClock() = default;
  virtual EServerClockState State() const = 0;
  // The device clock is off server time by more than the tolerance.
  virtual bool ClockDrifted() const = 0;
  virtual int ToleranceSeconds() const = 0;
  // Raised after each applied server answer.
  virtual engine::Event<>& Synced() = 0;
  // Ends, never with an error, when the owed sync attempt ends, when `timeout` has passed in real time or
  // when `token` is cancelled; at once when no sync is owed.
  virtual engine::Task<> WaitForSyncAsync(engine::TimeSpan timeout, engine::CancellationToken token) = 0;
  // Once per run: starts the clock and its sync loop.
  virtual void StartSync() = 0;
  // As WaitForSyncAsync, with one budget shared by every boot wait; at once while offline.
  virtual engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) = 0;
  // Waits for the first answer while online and Unverified; at once otherwise.
  virtual engine::Task<> WaitForInitialSyncAsync(engine::CancellationToken token) = 0;
  // Asks for a sync now.
  virtual void RequestSync() = 0;
  // The developer switch: overrides the settings' Enabled for the rest of the run.
  virtual void SetEnabledOverride(bool enabled) = 0;
  // Asks the server to judge the device's own clock; changes no state.
  virtual engine::Task<ServerTimeCheckResult> CheckDeviceClockAsync(engine::CancellationToken token) = 0;
  virtual std::string GetStatusReport() const = 0;
};
