/*
 * Keeps one speed button's status, paints the button to match it and turns taps into a tooltip, an
 * offer or an activation. Each status setter records the status first and then repaints through
 * Look. ButtonClicked never changes the status itself: it calls a callback, and the button shows
 * as chosen only once SetActive is called. Buttons reach their neighbours through _anotherButtons,
 * which SetActive uses to demote them and RefreshNewMarker to find the chosen speed.
 */
#include "fight/presentation/FIghtSpeedButtonView.h"

#include <vector>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"

void FIghtSpeedButtonView::Initialize(const std::string& tooltipInfo, std::int32_t speedNumber) {
  if (_button) {
    engine::Ref<FIghtSpeedButtonView> self(this);
    _button->OnClickSet([self] {
      if (self) self->ButtonClicked();
    });
  }
  _tooltipInfo = tooltipInfo;
  _speedNumber = speedNumber;
}

void FIghtSpeedButtonView::RemoveClickListeners() {
  if (_button) _button->OnClickEvent.Clear();
}

void FIghtSpeedButtonView::Look(bool lockedSprite, engine::Color background, bool lockShown, engine::Color text) {
  if (_background) {
    _background->SetSprite(lockedSprite ? _lockedsprite : _unlockedSprite);
    _background->SetColor(background);
  }
  if (_lock) _lock->SetActive(lockShown);
  if (_text) _text->SetColor(text);
}

void FIghtSpeedButtonView::SetNonActive() {
  _status = ESpeedButtonStatus::Inactive;
  Look(false, _nonActiveColor, false, _nonActiveTextColor);
  RefreshNewMarker();
}

void FIghtSpeedButtonView::SetLocked() {
  _status = ESpeedButtonStatus::Locked;
  Look(true, _lockedColor, true, _lockedTextColor);
  if (_new) _new->SetActive(false);
}

void FIghtSpeedButtonView::SetReadyForPurchase() {
  _status = ESpeedButtonStatus::ReadyToPurchase;
  Look(false, _nonActiveColor, true, _lockedTextColor);
  if (_new) _new->SetActive(false);
}

void FIghtSpeedButtonView::SetActive() {
  _status = ESpeedButtonStatus::Active;
  Look(false, _activeColor, false, _activeTextColor);
  if (_new) _new->SetActive(false);
  // Runs after _status is set, because each demoted neighbour searches for an Active button in its
  // own RefreshNewMarker. Locked and ReadyToPurchase neighbours are passed over, so choosing a
  // speed never unlocks another one.
  for (const engine::Ref<FIghtSpeedButtonView>& other : _anotherButtons)
    if (other && other.get() != this &&
        (other->_status == ESpeedButtonStatus::Active || other->_status == ESpeedButtonStatus::Inactive))
      other->SetNonActive();
}

// An unlocked speed faster than the chosen one is new to the player.
void FIghtSpeedButtonView::RefreshNewMarker() {
  if (!_new) return;
  bool shown = false;
  // The first other Active button decides: with speed 1 chosen, button 2 shows the marker (1 < 2)
  // and button 0 does not. With no Active neighbour the marker stays hidden.
  for (const engine::Ref<FIghtSpeedButtonView>& other : _anotherButtons)
    if (other && other.get() != this && other->_status == ESpeedButtonStatus::Active) {
      shown = other->_speedNumber < _speedNumber;
      break;
    }
  _new->SetActive(shown);
}

void FIghtSpeedButtonView::ButtonClicked() {
  if (_isClickLocked) return;
  // Set before the callbacks run, so a click raised from inside one of them is dropped too. A tap
  // on the Active button does nothing but still starts the cooldown.
  _isClickLocked = true;
  switch (_status) {
    case ESpeedButtonStatus::Locked:
      ShowTooltip();
      break;
    case ESpeedButtonStatus::ReadyToPurchase:
      if (OfferAction) OfferAction();
      break;
    case ESpeedButtonStatus::Inactive:
      if (ActivateAction) ActivateAction();
      break;
    case ESpeedButtonStatus::Active:
      break;
  }
  UnlockAfter(engine::Ref<FIghtSpeedButtonView>(this), _clickCooldown).Forget();
}

// Static, with a Ref in place of this, because the button may be destroyed during the delay; self
// is tested again after the wait.
engine::Task<> FIghtSpeedButtonView::UnlockAfter(engine::Ref<FIghtSpeedButtonView> self, float seconds) {
  engine::Wait cooldown = engine::Delay(static_cast<double>(seconds), engine::TimeKind::Realtime);
  co_await cooldown;
  if (self) self->_isClickLocked = false;
}

void FIghtSpeedButtonView::ShowTooltip() {
  if (_tooltipText) _tooltipText->SetText(_tooltipInfo);
  if (_tooltip) _tooltip->SetActive(true);
  _tooltipFrame = engine::Time::frameCount();
}

void FIghtSpeedButtonView::HideTooltip() {
  if (_tooltip) _tooltip->SetActive(false);
  _tooltipFrame = -1;
}

bool FIghtSpeedButtonView::IsTooltipShown() const { return _tooltip && _tooltip->activeSelf(); }

bool FIghtSpeedButtonView::IsPointerOverTooltip() const {
  // Without an event system nothing counts as over the tooltip, so any press closes it.
  if (!_tooltip || !engine::ui::EventSystem::current()) return false;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  std::vector<engine::ui::RaycastResult> hits;
  engine::ui::EventSystem::RaycastAll({pointer.x, pointer.y}, hits);
  for (const engine::ui::RaycastResult& hit : hits)
    if (hit.gameObject && hit.gameObject->transform().IsChildOf(_tooltip->transform())) return true;
  return false;
}

void FIghtSpeedButtonView::Update() {
  // A tooltip opened in frame 100 ignores presses in frame 100 and reacts from 101 on. The -1 left
  // by HideTooltip skips the input checks while none is open.
  if (_tooltipFrame < 0 || engine::Time::frameCount() <= _tooltipFrame) return;
  const bool pressed = engine::Input::GetMouseButtonDown(0) ||
                       (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
  if (pressed && !IsPointerOverTooltip()) HideTooltip();
}

void FIghtSpeedButtonView::OnDestroy() { RemoveClickListeners(); }
