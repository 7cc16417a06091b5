#pragma once

#include <optional>

#include "backend/auth/AuthFlowResults.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Resolves a Quvix request into the backend session.
class IQuvixServerAuthService {
 public:
  virtual ~IQuvixServerAuthService() = default;
  // A backend session is set and its connect token has not expired.
  virtual bool IsServerAuthorized() const = 0;
  virtual engine::Task<QuvixAuthFlowResult> ResolveAsync(std::optional<QuvixAuthRequest> request,
                                                         engine::CancellationToken token) = 0;
};
