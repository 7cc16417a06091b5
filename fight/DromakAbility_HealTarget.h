#pragma once

#include <string>

#include "characters/DromakAbilitySO.h"

// Every few seconds heals the wounded teammate with the most health by a share of its card's health.
class DromakAbility_HealTarget final : public DromakAbilitySO {
 public:
  DromakAbility_HealTarget() : DromakAbilitySO(EDromakAbilityType::HealTarget) {}
  std::shared_ptr<DromakAbilitySO> Clone() const override {
    return std::shared_ptr<DromakAbilitySO>(new DromakAbility_HealTarget(*this));
  }

  void OnInit() override;
  bool IsAvailable() override;
  void Activate() override;
  void Tick() override;

  // The pool subtype of the heal effect played on the healed teammate.
  std::string healEffectSubtype = "heal_0";
  float cooldown = 0;
  float cooldownTimer = 0;
  float healthFactor = 0;

 private:
  DromakAbility_HealTarget(const DromakAbility_HealTarget& other)
      : DromakAbilitySO(other), healEffectSubtype(other.healEffectSubtype) {}
  bool _hasValues = false;
};
