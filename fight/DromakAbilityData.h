#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A row of the DromakSkills table: the numbers of one fight ability, whose meaning depends on its kind.
struct DromakAbilityData {
  // An EDromakAbilityType member name, exact case.
  std::string ID;
  float Value1 = 0;
  float Value2 = 0;
  float Value3 = 0;

  DROMAK_RECORD(DromakAbilityData, ID, Value1, Value2, Value3)

  friend bool operator==(const DromakAbilityData&, const DromakAbilityData&) = default;
};

DROMAK_TYPE(DromakAbilityData, "Fight.Abilities.DromakAbilityData")
