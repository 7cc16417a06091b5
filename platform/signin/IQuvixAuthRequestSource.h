#pragma once

#include <optional>

#include "backend/auth/AuthRequests.h"

// Builds the backend sign-in request from the player data the publisher's SDK gives.
class IQuvixAuthRequestSource {
 public:
  virtual ~IQuvixAuthRequestSource() = default;
  // The request, or none when the SDK has no usable player data.
  virtual std::optional<QuvixAuthRequest> TryFromSdkPlayer() = 0;
  virtual bool IsAuthorized() const = 0;
};
