/*
 * Relays taps on the open button as open requests, sets the icon, and moves the button between the
 * widget and a slot elsewhere. The button and the image are optional, and without them the methods
 * do nothing.
 */
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

void PiggyBankHudUiView::Awake() {
  if (!_openButton) return;
  _clickSubscription = _openButton->OnClickAsObservable().Subscribe([this] { _onOpenRequested.OnNext(); });
}

void PiggyBankHudUiView::OnDestroy() {
  // The click source ends first, so no tap can reach the subject after it is disposed.
  piggy_bank::EndSubscription(_clickSubscription);
  _onOpenRequested.Dispose();
}

void PiggyBankHudUiView::SetIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  // A null sprite leaves the present icon in place, so an unassigned milestone sprite does not
  // blank it.
  if (_iconImage && sprite) _iconImage->SetSprite(sprite);
}

const engine::Sprite* PiggyBankHudUiView::IconSprite() const {
  return _iconImage ? _iconImage->sprite().get() : nullptr;
}

void PiggyBankHudUiView::SetOpenPiggyBankButtonVisible(bool visible) {
  if (_openButton) _openButton->gameObject().SetActive(visible);
}

void PiggyBankHudUiView::SetLocked(bool locked) {
  // Locking only stops taps; whether the button is visible is set separately.
  if (_openButton) _openButton->SetInteractable(!locked);
}

void PiggyBankHudUiView::MovePiggyBankButtonToSlotParent(engine::Transform* parent) {
  if (!parent || !_openButton) return;
  _openButton->transform().SetParent(parent, true);
}

void PiggyBankHudUiView::MoutOpenButtonToWidgetSlot(engine::Transform* parent) {
  if (!parent || !_openButton) return;
  _openButton->transform().SetParent(parent, false);
  _openButton->gameObject().SetActive(true);
}

void PiggyBankHudUiView::ReturnOpenButtonFromWidgetSlot() {
  if (!_openButton) return;
  // Undoes either move, since both put the button under a foreign parent.
  _openButton->transform().SetParent(&transform(), false);
  _openButton->gameObject().SetActive(false);
}
