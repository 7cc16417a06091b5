#pragma once

#include <optional>

#include "engine/DateTime.h"

// The end of the popup queue's cooldown, kept across runs.
class IPopupQueueCooldownStorage {
 public:
  virtual ~IPopupQueueCooldownStorage() = default;
  // Of UTC kind; none when nothing is stored or the stored text does not read as a time.
  virtual std::optional<engine::DateTime> GetCooldownEndTimeUtc() const = 0;
  // Stores the time, or no cooldown, and marks the storage changed so that it is written.
  virtual void SetCooldownEndTimeUtc(std::optional<engine::DateTime> value) = 0;
};
