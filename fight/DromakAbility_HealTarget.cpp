/*
 * Heals one wounded teammate, shows a popup and plays a pooled effect once a cooldown has run out.
 * Tick drives the timer, IsAvailable compares it with the cooldown, and Activate sets it back to
 * zero.
 */
#include "fight/DromakAbility_HealTarget.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Pool.h"
#include "core/RoutineUtils.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterAbilities.h"

void DromakAbility_HealTarget::OnInit() {
  const auto values = FighterAbilities::Values(_abilityTypeType);
  _hasValues = values.has_value();
  cooldownTimer = 0;
  if (!values) return;
  cooldown = (*values)[0];
  healthFactor = (*values)[1] / 100;
}

void DromakAbility_HealTarget::Tick() {
  cooldownTimer += engine::Time::deltaTime();
  DromakAbilitySO::Tick();
}

bool DromakAbility_HealTarget::IsAvailable() {
  const Fighter* owner = FighterAbilities::Owner(*this);
  return _hasValues && owner && cooldownTimer >= cooldown && owner->HasTeammates();
}

void DromakAbility_HealTarget::Activate() {
  // Reset before the search, so an activation that finds nobody wounded also costs a full
  // cooldown.
  cooldownTimer = 0;
  Fighter* owner = FighterAbilities::Owner(*this);
  if (!owner) return;
  Fighter* chosen = nullptr;
  for (Fighter* mate : owner->GetTeammates()) {
    if (!(mate->maxHealth.value > static_cast<float>(mate->currentHealth))) continue;
    // With >= a tie goes to the later teammate: of 80/100, 80/120 and a full 100/100 the second is
    // chosen.
    if (!chosen || mate->currentHealth >= chosen->currentHealth) chosen = mate;
  }
  if (!chosen) return;
  const float missing = chosen->maxHealth.value - static_cast<float>(chosen->currentHealth);
  // Capped at the missing health, then cut to a whole number: a factor of 0.25 on 1002 card health
  // is 250.5, which heals 250 when 400 is missing but 60 when 60 is.
  const auto amount = static_cast<std::int32_t>(std::min(std::max(healthFactor * chosen->CardHP(), 0.0f), missing));
  chosen->Heal(amount);
  const auto* manager = FightManager::inst.get();
  const engine::Color color = !manager           ? engine::Color::white()
                              : chosen->isEnemy ? manager->EnemyHealingColor
                                                : manager->AllyHealingColor;
  chosen->ShowPopup(PopupData{fmt::format("+{0}", amount), color, {}, nullptr});
  if (auto* effect = Pool::Get<MPoolObject>(healEffectSubtype, &chosen->transform())) {
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
      particles->Play();
      // The effect may be gone when the wait ends, so the callback holds a Ref and tests it before
      // Push.
      engine::Ref<MPoolObject> pooled(effect);
      RoutineUtils::ExecuteOnInstance(RoutineUtils::Wait(particles->main.duration, [pooled] {
        if (pooled) pooled->Push();
      }));
    }
  }
  DromakAbilitySO::Activate();
}
