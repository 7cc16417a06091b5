/*
 * Links abilities to their fighter and their numbers and builds the assets; both lookups report
 * failure as an empty result, which callers must check.
 */
#include "fight/FighterAbilities.h"

#include "characters/DromakAbilitySO.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "core/ServiceLocator.h"
#include "fight/DromakAbility_Berserk.h"
#include "fight/DromakAbility_BuffArmor.h"
#include "fight/DromakAbility_HealTarget.h"
#include "fight/DromakAbility_ParalyzeTarget.h"
#include "fight/Fighter.h"

// The run-time cast gives null for a null pointer too, so no separate test is needed.
Fighter* FighterAbilities::Owner(const DromakAbilitySO& ability) { return dynamic_cast<Fighter*>(ability.fighter); }

std::optional<std::array<float, 3>> FighterAbilities::Values(EDromakAbilityType type) {
  const auto provider = LocatedService<IDromakAbilityDataProvider>();
  return provider ? provider->GetValues(type) : std::nullopt;
}

std::vector<std::shared_ptr<DromakAbilitySO>> FighterAbilities::MakeAssets() {
  // Every call makes new objects, so two lists share no ability.
  return {std::make_shared<DromakAbility_Berserk>(), std::make_shared<DromakAbility_BuffArmor>(),
          std::make_shared<DromakAbility_HealTarget>(), std::make_shared<DromakAbility_ParalyzeTarget>()};
}
