#pragma once

#include <cstdint>

#include "engine/Enum.h"

DROMAK_ENUM(AdType, std::int32_t, None = 0, Interstitial = 1, Reward = 2)

// The ad networks as the game asks them.
class IAdsController {
 public:
  virtual ~IAdsController() = default;
  // An ad of the type is loaded and could be shown now.
  virtual bool IsLoaded(AdType type) const = 0;
};
