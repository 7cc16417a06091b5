#pragma once

#include <cstdint>
#include <string>

#include "core/EItemType.h"
#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// Which ally delivers the superpunch.
DROMAK_ENUM(ESuperpunchTargetSelection, std::int32_t, Random = 0, MaxPower = 1, MaxDPS = 2)

// A row of the Superkick table: what the superpunch allows, costs and pays at one hero level.
struct SuperkickData {
  // The key, one row per level.
  std::int32_t HeroLevel = 0;
  std::int32_t PerFight = 0;
  // Hundreds of degrees per second.
  float IndicatorSpeed = 0;
  // Percent the needle speeds up for each superpunch already landed in the fight, compounding.
  std::int32_t SpeedIncrease = 0;
  // Zone widths are fractions of the dial's span; the decreases narrow them per landed superpunch.
  float MaxZoneFill = 0;
  float MaxZoneFactor = 0;
  std::int32_t MaxZoneDecrease = 0;
  float MediumZoneFill = 0;
  float MediumZoneFactor = 0;
  std::int32_t MediumZoneDecrease = 0;
  float MinZoneFill = 0;
  float MinZoneFactor = 0;
  std::int32_t MinZoneDecrease = 0;
  float OutZoneFactor = 0;
  EItemType ResourceType = EItemType::None;
  std::int32_t ResourceCost = 0;
  // The time scale while the dial is open; half of it after the camera zoom.
  float TimeSlowdownFactor = 0;
  ESuperpunchTargetSelection TargetSelection = ESuperpunchTargetSelection::Random;
  // A universal condition that unlocks the superpunch; empty unlocks it always.
  std::string ConditionId;

  DROMAK_RECORD(SuperkickData, HeroLevel, PerFight, IndicatorSpeed, SpeedIncrease, MaxZoneFill, MaxZoneFactor,
                MaxZoneDecrease, MediumZoneFill, MediumZoneFactor, MediumZoneDecrease, MinZoneFill, MinZoneFactor,
                MinZoneDecrease, OutZoneFactor, ResourceType, ResourceCost, TimeSlowdownFactor, TargetSelection,
                ConditionId)

  friend bool operator==(const SuperkickData&, const SuperkickData&) = default;
};

DROMAK_TYPE(ESuperpunchTargetSelection, "ESuperpunchTargetSelection")
DROMAK_TYPE(SuperkickData, "Fight.Data.SuperkickData")
