#pragma once

#include <cstdint>

// The district the player is on, as the goods catalogue reads it.
class ICurrentDistrict {
 public:
  virtual ~ICurrentDistrict() = default;
  virtual std::int32_t DistrictIndex() const = 0;
};
