#pragma once

#include <cstdint>

// Counts the tickets earned in this session; the next session's start reports the count and clears it.
class ISessionTicketsCounter {
 public:
  virtual ~ISessionTicketsCounter() = default;
  // Adds to the count, saturating at the 32-bit bound.
  virtual void AddTicketsEarned(std::int32_t amount) = 0;
};
