#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/EDromakAbilityType.h"

// The numbers of each fight ability, from the remote skills table, and its localized description.
class IDromakAbilityDataProvider {
 public:
  virtual ~IDromakAbilityDataProvider() = default;
  // Value1, Value2 and Value3 of the type's row; none (logged) without a row.
  virtual std::optional<std::array<float, 3>> GetValues(EDromakAbilityType abilityType) = 0;
  // "Main/ability.desc." + the type's name in lower case, formatted with the three values as {0} to {2}.
  virtual std::string GetAbilityDescriptionLocalized(EDromakAbilityType abilityType) = 0;
};
