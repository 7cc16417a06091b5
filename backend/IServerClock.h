#pragma once

#include "engine/Enum.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Disabled: no server clock, the game runs on device time; Unverified: device time until a server answer is
// applied; Synced: the clock follows the server.
DROMAK_ENUM(EServerClockState, int, Disabled = 0, Unverified = 1, Synced = 2)

// The server-anchored clock's boot synchronisation, as the game's services wait for it.
class IServerClock {
 public:
  virtual ~IServerClock() = default;
  virtual EServerClockState State() const = 0;
  // Once per run: starts the clock's synchronisation loop.
  virtual void StartSync() {}
  // Completes, never with an error, once the current synchronisation attempt has finished or the boot wait
  // has passed; at once when the network is unreachable or the boot wait has already run out. Cancelling
  // `token` ends the wait early, also without an error.
  virtual engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) = 0;
};
