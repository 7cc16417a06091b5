#pragma once

#include <optional>

#include "backend/auth/AuthRequests.h"

// Builds the backend sign-in request from the web games platform's current player.
class IYandexAuthRequestSource {
 public:
  virtual ~IYandexAuthRequestSource() = default;
  // The request, or none when the SDK has no player data.
  virtual std::optional<YandexAuthRequest> TryFromSdkPlayer() = 0;
};
