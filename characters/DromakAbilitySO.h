#pragma once

#include <memory>
#include <string>

#include "core/EDromakAbilityType.h"
#include "engine/Event.h"

class IDromakAbilityOwner;

// The base of a fight ability asset: its type, which the character manager matches against the
// abilities a card's template unlocks, and the events raised when it switches on and off. A fighter
// makes its own copy of each asset at fight start, binds it with Init and ticks it; an ability is
// active for as long as it stays available.
class DromakAbilitySO {
 public:
  explicit DromakAbilitySO(EDromakAbilityType abilityType = EDromakAbilityType::None)
      : _abilityTypeType(abilityType) {}
  virtual ~DromakAbilitySO() = default;

  EDromakAbilityType AbilityTypeType() const { return _abilityTypeType; }
  EDromakAbilityType AbilityTypeID() const { return _abilityTypeType; }
  // The name of the type in the current language.
  std::string NameLocalized() const;

  // A fresh copy of the asset: same type and settings, inactive, without subscribers.
  virtual std::shared_ptr<DromakAbilitySO> Clone() const {
    return std::shared_ptr<DromakAbilitySO>(new DromakAbilitySO(*this));
  }

  void Init(IDromakAbilityOwner& owner);

  virtual void OnInit() {}
  virtual bool IsAvailable() { return false; }
  virtual void Activate();
  virtual void Deactivate();
  virtual void Tick();
  virtual void FighterDied() {}

  engine::Event<> OnActivate;
  engine::Event<> OnDeactivate;
  IDromakAbilityOwner* fighter = nullptr;
  bool isActive = false;

 protected:
  // A copy keeps the asset's settings only: its state and subscribers stay behind.
  DromakAbilitySO(const DromakAbilitySO& other) : _abilityTypeType(other._abilityTypeType) {}
  DromakAbilitySO& operator=(const DromakAbilitySO&) = delete;

  EDromakAbilityType _abilityTypeType;
};
