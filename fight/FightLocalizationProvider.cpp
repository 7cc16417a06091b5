/*
 * Builds ability keys from a name or an enumeration value.
 */
#include "fight/FightLocalizationProvider.h"

#include "engine/Enum.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Text.h"

std::string FightLocalizationProvider::GetAbilityNameLocalized(std::string_view ability) {
  // The name is lowered to match the keys: "Fire" looks up "Main/ability.name.fire".
  return Get(AbilityNameKey + engine::text::ToLower(ability, engine::CultureInfo::Current()));
}

// A value outside the enumeration is written as its number.
std::string FightLocalizationProvider::GetAbilityNameByTypeLocalized(EDromakAbilityType abilityType) {
  return GetAbilityNameLocalized(engine::Enum::ToString(abilityType));
}
