#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"

// What the server clock reads of the sign-in session.
class IServerSessionInfo {
 public:
  virtual ~IServerSessionInfo() = default;
  // The session's meta server URL; none without one.
  virtual std::optional<std::string> MetaUrl() const = 0;
  // Raised after every change of the session.
  virtual engine::Event<>& Changed() = 0;
};
