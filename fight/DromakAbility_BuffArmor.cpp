/*
 * Adds an armour modifier to each teammate of the owner and later takes it off again, with a
 * coloured popup both times. OnInit supplies the factor and the percentage, and until it has found
 * values IsAvailable refuses.
 */
#include "fight/DromakAbility_BuffArmor.h"

#include <fmt/format.h>

#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterAbilities.h"

namespace {

engine::Color ArmourColorOf(const Fighter& caster) {
  // Without a fight manager there are no side colours to read, so the popup falls back to white.
  const auto* manager = FightManager::inst.get();
  if (!manager) return engine::Color::white();
  return caster.isEnemy ? manager->EnemyArmourColor : manager->AllyArmourColor;
}

}  // namespace

void DromakAbility_BuffArmor::OnInit() {
  const auto values = FighterAbilities::Values(_abilityTypeType);
  _hasValues = values.has_value();
  if (!values) return;
  _percent = (*values)[0];
  // A Value1 of 12.5 gives a factor of 1.125, while _percent keeps 12.5 for the popup text.
  armorFactor = (*values)[0] / 100 + 1;
}

bool DromakAbility_BuffArmor::IsAvailable() {
  const Fighter* owner = FighterAbilities::Owner(*this);
  return _hasValues && owner && owner->CurrentState() != FighterState::Dying && owner->HasTeammates();
}

void DromakAbility_BuffArmor::Activate() {
  if (Fighter* owner = FighterAbilities::Owner(*this)) {
    const engine::Color color = ArmourColorOf(*owner);
    for (Fighter* mate : owner->GetTeammates()) {
      mate->armor.AddModifier(armorFactor);
      // The popup states the buff's own percentage rather than the teammate's whole armour change.
      if (mate->armor.value != 0) mate->ShowPopup(PopupData{fmt::format("+{}%", _percent), color, {}, nullptr});
    }
  }
  DromakAbilitySO::Activate();
}

void DromakAbility_BuffArmor::Deactivate() {
  if (Fighter* owner = FighterAbilities::Owner(*this)) {
    const engine::Color color = ArmourColorOf(*owner);
    for (Fighter* mate : owner->GetTeammates()) {
      // The removal passes the factor that Activate added, so armorFactor must not change in
      // between.
      mate->armor.RemoveModifier(armorFactor);
      if (mate->armor.value != 0) mate->ShowPopup(PopupData{fmt::format("-{}%", _percent), color, {}, nullptr});
    }
  }
  DromakAbilitySO::Deactivate();
}
