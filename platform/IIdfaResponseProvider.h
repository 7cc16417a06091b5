/*
 * Lets a caller subscribe a handler to the answer, cancel it with the returned token, or ask for
 * the current status, which may be absent.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"

// The player's answer to the advertising-identifier permission request.
class IIdfaResponseProvider {
 public:
  virtual ~IIdfaResponseProvider() = default;
  virtual engine::SubscriptionToken SubscribeIdfaResponse(std::function<void(const std::string&)> handler) = 0;
  virtual void UnsubscribeIdfaResponse(engine::SubscriptionToken token) = 0;
  virtual std::optional<std::string> GetCurrentStatusOrNull() = 0;
};
