#pragma once

#include <cstdint>
#include <string>

// The boss row of a district. Least form until BossfightPlaceHolderDataProvider exists. It names its district
// only.
struct BossData {
  std::string ID;
  std::int32_t DistrictIndex = 0;
};
