#pragma once

#include <cstdint>
#include <string>

#include "characters/EDromakClass.h"
#include "core/ERarity.h"
#include "engine/serialization/Record.h"

// One character row of the Dromaks (friendly) or Enemies table; an id may stand in both.
struct DromaksData {
  std::int32_t ID = 0;
  // Comma-separated skin ids.
  std::string SkinIds;
  std::string ModelTypeName = "Men";
  ERarity Rarity = ERarity::Common;
  EDromakClass Class = EDromakClass::Rat;
  // The level from which the character has each ability; 0 or less: never.
  std::int32_t Berserk = 0;
  std::int32_t HealTarget = 0;
  std::int32_t BuffArmor = 0;
  std::int32_t ParaliseTarget = 0;

  DROMAK_RECORD(DromaksData, ID, SkinIds, ModelTypeName, Rarity, Class, Berserk, HealTarget, BuffArmor,
                ParaliseTarget)
};
