/*
 * Turns a damage modifier on and off for a fighter whose health has fallen far enough. OnInit must
 * come first, since IsAvailable stays false until it has found values.
 */
#include "fight/DromakAbility_Berserk.h"

#include "fight/Fighter.h"
#include "fight/FighterAbilities.h"

void DromakAbility_Berserk::OnInit() {
  const auto values = FighterAbilities::Values(_abilityTypeType);
  _hasValues = values.has_value();
  if (!values) return;
  if (const Fighter* owner = FighterAbilities::Owner(*this)) maxHealth = owner->CardHP();
  // Value1 is a percentage: 25 becomes 0.25, so an owner with 50 of 200 health just qualifies.
  healthThreshold = (*values)[0] / 100;
  damageFactor = (*values)[1];
}

bool DromakAbility_Berserk::IsAvailable() {
  const Fighter* owner = FighterAbilities::Owner(*this);
  if (!_hasValues || !owner || maxHealth <= 0) return false;
  return static_cast<float>(owner->currentHealth) / maxHealth <= healthThreshold;
}

void DromakAbility_Berserk::Activate() {
  if (Fighter* owner = FighterAbilities::Owner(*this)) owner->damage.AddModifier(damageFactor);
  DromakAbilitySO::Activate();
}

void DromakAbility_Berserk::Deactivate() {
  if (Fighter* owner = FighterAbilities::Owner(*this)) owner->damage.RemoveModifier(damageFactor);
  DromakAbilitySO::Deactivate();
}
