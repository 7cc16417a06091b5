#pragma once

#include <cstdint>
#include <string>

#include "features/raids/ERaidStatus.h"

// The current raid as its run reads it.
class IRaidController {
 public:
  virtual ~IRaidController() = default;
  virtual ERaidStatus Status() const = 0;
  // The raid event's id; empty when none.
  virtual std::string RaidId() const = 0;
  // From 1; 0 while none is chosen.
  virtual std::int32_t Difficulty() const = 0;
};
