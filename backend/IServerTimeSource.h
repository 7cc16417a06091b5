#pragma once

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Where the server clock gets the server's time: one synchronisation round with the server.
class IServerTimeSource {
 public:
  virtual ~IServerTimeSource() = default;
  // Asks the server for its time once: true when it answered and the clock follows it, false when the
  // attempt failed. Cancelling `token` abandons the attempt (it then ends as failed or cancelled).
  virtual engine::Task<bool> SyncAsync(engine::CancellationToken token) = 0;
};
