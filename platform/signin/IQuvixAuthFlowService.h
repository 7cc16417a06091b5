#pragma once

#include "backend/auth/AuthFlowResults.h"
#include "engine/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// The Quvix sign-in: a silent restore, the two boot phases and the explicit sign-in of the settings
// screen. No operation throws for a failed sign-in; every outcome is a result.
class IQuvixAuthFlowService {
 public:
  virtual ~IQuvixAuthFlowService() = default;
  // The platform SDK's sign-in state changes, passed through.
  virtual engine::Event<>& AuthStateChanged() = 0;
  virtual engine::Task<QuvixAuthFlowResult> AuthorizeAsync(engine::CancellationToken token) = 0;
  virtual engine::Task<QuvixAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken token) = 0;
  // First boot phase; shows nothing.
  virtual engine::Task<QuvixAuthFlowResult> EnsureAuthorizedAtBootAsync(engine::CancellationToken token) = 0;
  // Second boot phase; may offer the game's sign-in popup.
  virtual engine::Task<QuvixAuthFlowResult> CompleteBootAuthAsync(engine::CancellationToken token) = 0;
};
