/*
 * Lengthens the attack cooldown of the owner's opponent for a limited time, driven by two timers.
 * cooldownTimer runs in every Tick and slowdownTimer only while the ability is active; Deactivate
 * sets both to zero, which starts the next wait.
 */
#include "fight/DromakAbility_ParalyzeTarget.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterAbilities.h"

namespace {

std::shared_ptr<engine::Sprite> CooldownIcon() {
  const auto* manager = FightManager::inst.get();
  return manager ? manager->GetIcon("attack_cooldown") : nullptr;
}

}  // namespace

void DromakAbility_ParalyzeTarget::OnInit() {
  const auto values = FighterAbilities::Values(_abilityTypeType);
  _hasValues = values.has_value();
  cooldownTimer = slowdownTimer = 0;
  if (!values) return;
  // Values of 8, 50 and 3 mean a wait of 8, a factor of 1.5 and a slowdown lasting 3.
  cooldown = (*values)[0];
  slowdownFactor = (*values)[1] / 100 + 1;
  slowdownDuration = (*values)[2];
}

void DromakAbility_ParalyzeTarget::Tick() {
  const float dt = engine::Time::deltaTime();
  cooldownTimer += dt;
  if (isActive) slowdownTimer += dt;
  DromakAbilitySO::Tick();
}

bool DromakAbility_ParalyzeTarget::IsAvailable() {
  const Fighter* owner = FighterAbilities::Owner(*this);
  // The wait stays fulfilled during the effect, since cooldownTimer keeps growing; slowdownTimer
  // reaching slowdownDuration is what ends the availability.
  return _hasValues && owner && cooldownTimer >= cooldown && slowdownTimer < slowdownDuration && owner->opponent;
}

void DromakAbility_ParalyzeTarget::Activate() {
  const Fighter* owner = FighterAbilities::Owner(*this);
  target = owner ? owner->opponent : engine::Ref<Fighter>();
  if (target) {
    const float before = target->attackCooldown.value;
    target->attackCooldown.AddModifier(slowdownFactor);
    target->ShowPopup(PopupData{fmt::format("+{0:.1f}", target->attackCooldown.value - before),
                                engine::Color::white(), {}, CooldownIcon()});
  }
  DromakAbilitySO::Activate();
}

void DromakAbility_ParalyzeTarget::Deactivate() {
  cooldownTimer = slowdownTimer = 0;
  // The stored target is used, not the owner's current opponent, so the modifier comes off the
  // fighter that received it.
  if (target) {
    const float before = target->attackCooldown.value;
    target->attackCooldown.RemoveModifier(slowdownFactor);
    target->ShowPopup(PopupData{fmt::format("-{0:.1f}", before - target->attackCooldown.value),
                                engine::Color::white(), {}, CooldownIcon()});
  }
  DromakAbilitySO::Deactivate();
}
