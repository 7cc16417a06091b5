#pragma once

#include "characters/DromakAbilitySO.h"

// Raises the armour of every teammate of the owner while it has any.
class DromakAbility_BuffArmor final : public DromakAbilitySO {
 public:
  DromakAbility_BuffArmor() : DromakAbilitySO(EDromakAbilityType::BuffArmor) {}
  std::shared_ptr<DromakAbilitySO> Clone() const override {
    return std::shared_ptr<DromakAbilitySO>(new DromakAbility_BuffArmor(*this));
  }

  void OnInit() override;
  bool IsAvailable() override;
  void Activate() override;
  void Deactivate() override;
  void FighterDied() override { Deactivate(); }

  float armorFactor = 1;

 private:
  DromakAbility_BuffArmor(const DromakAbility_BuffArmor& other) : DromakAbilitySO(other) {}
  // Value1, the percentage the popups state.
  float _percent = 0;
  bool _hasValues = false;
};
