#pragma once

#include "worldmap/IDistrictsStorage.h"

// The least form until the world map lands: the player stands on the first district.
class DistrictsStorage final : public IDistrictsStorage {
 public:
  std::int32_t DistrictIndex() const override { return 0; }
};
