#pragma once

#include "characters/DromakAbilitySO.h"

class Fighter;

// Raises the owner's damage while its health is at or below a share of its card's health.
class DromakAbility_Berserk final : public DromakAbilitySO {
 public:
  DromakAbility_Berserk() : DromakAbilitySO(EDromakAbilityType::Berserk) {}
  std::shared_ptr<DromakAbilitySO> Clone() const override {
    return std::shared_ptr<DromakAbilitySO>(new DromakAbility_Berserk(*this));
  }

  void OnInit() override;
  bool IsAvailable() override;
  void Activate() override;
  void Deactivate() override;

  float maxHealth = 0;
  float healthThreshold = 0;
  float damageFactor = 1;

 private:
  DromakAbility_Berserk(const DromakAbility_Berserk& other) : DromakAbilitySO(other) {}
  bool _hasValues = false;
};
