/*
 * Switches an ability on and off as its availability changes. Init binds the fighter, then Tick
 * compares IsAvailable with isActive and calls Activate or Deactivate on a change, which raise the
 * matching event.
 */
#include "characters/DromakAbilitySO.h"

#include "characters/IDromakAbilityOwner.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "ui/IFightLocalizationProvider.h"

std::string DromakAbilitySO::NameLocalized() const {
  const auto texts = LocatedService<IFightLocalizationProvider>();
  return texts ? texts->GetAbilityNameByTypeLocalized(_abilityTypeType) : std::string();
}

void DromakAbilitySO::Init(IDromakAbilityOwner& owner) {
  fighter = &owner;
  OnInit();
}

void DromakAbilitySO::Tick() {
  const bool available = IsAvailable();
  if (available && !isActive)
    Activate();
  else if (!available && isActive)
    Deactivate();
}

void DromakAbilitySO::Activate() {
  // Set before the event, so subscribers already see the ability as active.
  isActive = true;
  OnActivate.Raise();
  const std::string id = engine::Enum::ToString(_abilityTypeType);
  const auto db = VezaDB::inst();
  const AbilityVisual* visual = db ? db->GetAbilityVisual(id) : nullptr;
  // A missing visual costs only the popup: the ability stays active and its event has been raised.
  if (!visual) {
    engine::Log::Error("DromakAbilitySO: No ability visual in VezaDB for ID: " + id + "!");
    return;
  }
  if (fighter) fighter->ShowPopup(PopupData{std::nullopt, visual->color, {}, visual->sprite});
}

void DromakAbilitySO::Deactivate() {
  isActive = false;
  OnDeactivate.Raise();
}
