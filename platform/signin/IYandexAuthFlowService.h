#pragma once

#include "backend/auth/AuthFlowResults.h"
#include "engine/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// The web games platform sign-in: the interactive sign-in and the silent restore. A failed sign-in is a
// result; only an error of the SDK or the request source ends an operation with that error.
class IYandexAuthFlowService {
 public:
  virtual ~IYandexAuthFlowService() = default;
  // The platform SDK's sign-in state changes, passed through.
  virtual engine::Event<>& AuthStateChanged() = 0;
  virtual engine::Task<YandexAuthFlowResult> AuthorizeAsync(engine::CancellationToken token) = 0;
  // Never opens a sign-in window.
  virtual engine::Task<YandexAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken token) = 0;
};
