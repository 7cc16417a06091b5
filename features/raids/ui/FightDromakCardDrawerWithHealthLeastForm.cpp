/*
 * Adds a health bar, a revive button and an info button to the base card, and forwards the presses
 * of the two buttons to callbacks set from outside. The health and the dead flag are stored as
 * well as drawn, so they can be read back and PlayHealAnimation can fill the bar from the stored
 * value.
 */
#include "features/raids/ui/FightDromakCardDrawerWithHealthLeastForm.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

// Health, dead flag, callbacks and tokens are not copied: a copy starts at health 1, not dead, and
// adds its own listeners in Awake.
FightDromakCardDrawerWithHealthLeastForm::FightDromakCardDrawerWithHealthLeastForm(
    const FightDromakCardDrawerWithHealthLeastForm& other)
    : FightDromakCardDrawer(other),
      healthFill(other.healthFill),
      reviveButton(other.reviveButton),
      infoButton(other.infoButton) {}

void FightDromakCardDrawerWithHealthLeastForm::Awake() {
  FightDromakCardDrawer::Awake();
  engine::Ref<FightDromakCardDrawerWithHealthLeastForm> self(this);
  // The callback is looked up at each press, so it may be set or replaced after Awake.
  if (reviveButton) _reviveClick = reviveButton->onClick.AddListener([self] {
      if (self && self->OnReviveClicked) self->OnReviveClicked();
    });
  if (infoButton) _infoClick = infoButton->onClick.AddListener([self] {
      if (self && self->OnInfoClicked) self->OnInfoClicked();
    });
}

void FightDromakCardDrawerWithHealthLeastForm::OnDestroy() {
  if (reviveButton && _reviveClick) reviveButton->onClick.RemoveListener(_reviveClick);
  if (infoButton && _infoClick) infoButton->onClick.RemoveListener(_infoClick);
  OnReviveClicked = nullptr;
  OnInfoClicked = nullptr;
}

void FightDromakCardDrawerWithHealthLeastForm::SetHealth(float fraction) {
  // The clamped value is the one stored, so after an input of 1.4 Health returns 1.
  _health = std::clamp(fraction, 0.0f, 1.0f);
  if (healthFill) healthFill->SetFillAmount(_health);
}

void FightDromakCardDrawerWithHealthLeastForm::SetInfoButtonVisible(bool visible) {
  if (infoButton) infoButton->gameObject().SetActive(visible);
}

bool FightDromakCardDrawerWithHealthLeastForm::IsInfoButtonVisible() const {
  return infoButton && infoButton->gameObject().activeSelf();
}

void FightDromakCardDrawerWithHealthLeastForm::ShowDead() {
  _dead = true;
  DrawDead();
  if (reviveButton) reviveButton->gameObject().SetActive(true);
}

void FightDromakCardDrawerWithHealthLeastForm::HideDead() {
  _dead = false;
  ClearDead();
  if (reviveButton) reviveButton->gameObject().SetActive(false);
}
