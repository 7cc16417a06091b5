#pragma once

#include <cstdint>

#include "fight/FightingExperienceData.h"

// The fight experience rows by hero level.
class IFightingExperienceDataProvider {
 public:
  virtual ~IFightingExperienceDataProvider() = default;
  // The row of the hero level; a row of zeros (logged) for a level the table lacks, so the fight gives no
  // experience.
  virtual FightingExperienceData GetData(std::int32_t level) = 0;
};
