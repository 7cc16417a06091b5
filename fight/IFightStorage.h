#pragma once

#include <cstdint>

// The saved fight results.
class IFightStorage {
 public:
  virtual ~IFightStorage() = default;
  // Fights lost in a row.
  virtual std::int32_t LostFightsStreak() const = 0;
};
