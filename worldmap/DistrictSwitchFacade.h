#pragma once

#include "worldmap/IDistrictSwitchFacade.h"

// Least form until the world map lands: the player stays on district 0 and no per-district controller
// exists to move.
class DistrictSwitchFacade final : public IDistrictSwitchFacade {
 public:
  void SwitchDistrict(std::int32_t) override {}
};
