#pragma once

#include <cstdint>

#include "features/homeinterior/OfflineBonusLevelConfigData.h"

// The offline bonus rows.
class IOfflineBonusDataProvider {
 public:
  virtual ~IOfflineBonusDataProvider() = default;
  // The first row whose level range holds the level, else the last row; null when there are no rows.
  virtual const OfflineBonusLevelConfigData* GetConfigForLevel(std::int32_t level) const = 0;
};
