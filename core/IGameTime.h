#pragma once

#include "engine/DateTime.h"
#include "engine/Event.h"

// The game time features read: the game clock (server-corrected once synced) and whether it is verified
// against the server yet.
class IGameTime {
 public:
  virtual ~IGameTime() = default;
  virtual engine::DateTime UtcNow() const = 0;
  virtual bool IsVerified() const = 0;
  // Raised after each applied server answer.
  virtual engine::Event<>& Verified() = 0;
};
