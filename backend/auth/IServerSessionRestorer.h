#pragma once

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// A sign-in flow that can resolve the session again, without asking the player, when the meta server
// rejects the connect token.
class IServerSessionRestorer {
 public:
  virtual ~IServerSessionRestorer() = default;
  // True when a session was set.
  virtual engine::Task<bool> TryRestoreServerSessionAsync(engine::CancellationToken token) = 0;
};
