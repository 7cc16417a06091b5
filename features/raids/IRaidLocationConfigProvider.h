#pragma once

#include <string>

#include "features/raids/RaidLocationConfig.h"

// The raid locations' settings by location id.
class IRaidLocationConfigProvider {
 public:
  virtual ~IRaidLocationConfigProvider() = default;
  // False, with an error line, for an unknown id.
  virtual bool TryGetConfig(const std::string& locationId, RaidLocationConfig& config) const = 0;
};
