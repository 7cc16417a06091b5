#pragma once

#include <cstdint>

#include "features/offers/EAdTarget.h"

// How many ads of one target may be watched: `currentAds` now, out of `availableAds` at most.
struct AdPermitionStatus {
  std::int32_t availableAds = 0;
  std::int32_t currentAds = 0;
};

// The ad permissions of each target, spent by watched ads and refilled over time.
class IAdPermissionController {
 public:
  virtual ~IAdPermissionController() = default;
  virtual AdPermitionStatus GetPermissionStatus(EAdTarget target) = 0;
};
