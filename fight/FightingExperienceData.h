#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A row of the FightExp table: the experience each ally card gains from a fight at a hero level.
struct FightingExperienceData {
  // The key.
  std::int32_t HeroLevel = 0;
  std::int32_t Exp = 0;
  // Multiplies Exp when no ally is left standing.
  float LossFactor = 0;

  DROMAK_RECORD(FightingExperienceData, HeroLevel, Exp, LossFactor)

  friend bool operator==(const FightingExperienceData&, const FightingExperienceData&) = default;
};

DROMAK_TYPE(FightingExperienceData, "Fight.Data.FightingExperienceData")
