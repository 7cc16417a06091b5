#pragma once

#include <optional>

#include "backend/auth/AuthFlowResults.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

// Resolves a web games platform request into the backend session.
class IYandexServerAuthService {
 public:
  virtual ~IYandexServerAuthService() = default;
  // A backend session is set and its connect token has not expired.
  virtual bool IsServerAuthorized() const = 0;
  virtual engine::Task<YandexAuthFlowResult> ResolveAsync(std::optional<YandexAuthRequest> request,
                                                          engine::CancellationToken token) = 0;
};
