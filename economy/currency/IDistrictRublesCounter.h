#pragma once

#include <cstdint>

// Counts the roubles earned on the current district.
class IDistrictRublesCounter {
 public:
  virtual ~IDistrictRublesCounter() = default;
  // Adds to the current district's total, saturating at the 32-bit bound; nothing when the district has
  // no total yet.
  virtual void AddRublesEarned(std::int32_t amount) = 0;
};
