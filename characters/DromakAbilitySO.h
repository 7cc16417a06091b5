#pragma once

#include "core/EDromakAbilityType.h"
#include "engine/Event.h"

// The base of a fight ability asset: its type, which the character manager matches against the
// abilities a card's template unlocks, and the events raised when it switches on and off.
class DromakAbilitySO {
 public:
  explicit DromakAbilitySO(EDromakAbilityType abilityType = EDromakAbilityType::None)
      : _abilityTypeType(abilityType) {}
  virtual ~DromakAbilitySO() = default;

  EDromakAbilityType AbilityTypeType() const { return _abilityTypeType; }
  EDromakAbilityType AbilityTypeID() const { return _abilityTypeType; }

  engine::Event<> OnActivate;
  engine::Event<> OnDeactivate;
  bool isActive = false;

 protected:
  EDromakAbilityType _abilityTypeType;
};
