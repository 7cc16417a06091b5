#pragma once

#include <cstdint>

// Moves the per-district controllers from the current district to another one.
class IDistrictSwitchFacade {
 public:
  virtual ~IDistrictSwitchFacade() = default;
  virtual void SwitchDistrict(std::int32_t index) = 0;
};
