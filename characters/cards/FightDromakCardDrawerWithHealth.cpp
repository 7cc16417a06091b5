/*
 * Extends the fight card with health, heal and info controls: Awake routes the two buttons into
 * events, OnDestroy drops their listeners, and the setters skip parts that are not assigned.
 */
#include "characters/cards/FightDromakCardDrawerWithHealth.h"

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "ui/MButton.h"

// The two events are left out on purpose of the copied members, so a copied card starts without
// the source's listeners.
FightDromakCardDrawerWithHealth::FightDromakCardDrawerWithHealth(const FightDromakCardDrawerWithHealth& other)
    : FightDromakCardDrawer(other),
      _healthBar(other._healthBar),
      _reviveButton(other._reviveButton),
      _infoButton(other._infoButton),
      _animstion(other._animstion) {}

void FightDromakCardDrawerWithHealth::Awake() {
  FightDromakCardDrawer::Awake();
  // The callbacks test this reference, so a tap after the card is gone raises nothing.
  engine::Ref<FightDromakCardDrawerWithHealth> self(this);
  if (_reviveButton)
    _reviveButton->OnClickSet([self] {
      if (self) self->OnReviveButtonClicked.Raise();
    });
  if (_infoButton)
    _infoButton->OnClickSet([self] {
      if (self) self->OnInfoButtonClicked.Raise();
    });
}

void FightDromakCardDrawerWithHealth::OnDestroy() {
  FightDromakCardDrawer::OnDestroy();
  OnReviveButtonClicked.Clear();
  OnInfoButtonClicked.Clear();
}

void FightDromakCardDrawerWithHealth::SetHealthValue(float value) {
  // Set without notifying, so code listening to the slider does not take this for user input.
  if (_healthBar) _healthBar->SetValueWithoutNotify(value);
}

void FightDromakCardDrawerWithHealth::PlayHealAnimation() {
  if (_animstion) _animstion->Play();
}

void FightDromakCardDrawerWithHealth::SetInfoButtonVisible(bool value) {
  if (_infoButton) _infoButton->gameObject().SetActive(value);
}
