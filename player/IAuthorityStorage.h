#pragma once

#include <cstdint>

#include "engine/Event.h"

// The saved authority value.
class IAuthorityStorage {
 public:
  virtual ~IAuthorityStorage() = default;
  // The save system replaced the model while the game runs.
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The stored value after each write and after a replaced model.
  virtual engine::Event<std::int32_t>& OnAuthorityChanged() = 0;
  virtual std::int32_t Authority() const = 0;
  // Stores the value as given and queues a save.
  virtual void SetAuthority(std::int32_t value) = 0;
};
