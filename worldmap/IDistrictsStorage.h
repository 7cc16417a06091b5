#pragma once

#include <cstdint>

// The player's districts.
class IDistrictsStorage {
 public:
  virtual ~IDistrictsStorage() = default;
  // The index of the current district.
  virtual std::int32_t DistrictIndex() const = 0;
};
