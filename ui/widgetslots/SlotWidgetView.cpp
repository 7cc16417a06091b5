/*
 * Drives the parts of a HUD widget and tolerates missing ones by checking each reference before
 * use. Callers push icon, badge, counter and lock state directly, while click and timer bindings
 * are held as subscriptions that are replaced on rebinding and dropped on destruction. The stored
 * timer getter is shared by the first display, the ticks and re-enabling, so clearing it stops all
 * three.
 */
#include "ui/widgetslots/SlotWidgetView.h"

#include <utility>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/render/Sprite.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"

namespace {

// Clearing the handle after disposal makes a repeated call harmless, which rebinding, unbinding
// and destruction rely on.
void DisposeOf(engine::rx::Disposable& subscription) {
  if (subscription) subscription->Dispose();
  subscription = nullptr;
}

}  // namespace

engine::RectTransform* SlotWidgetView::PlaceRect() const {
  return gameObject().rectTransform();
}

// Falls back to the view's own transform, so callers get a parent even when the template sets
// none.
engine::Transform& SlotWidgetView::CustomContentRoot() const {
  return _customContentRoot ? *_customContentRoot : transform();
}

void SlotWidgetView::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  if (_iconImage) _iconImage->SetSprite(std::move(sprite));
}

void SlotWidgetView::SetNotification(bool show) {
  // The flag is stored even without a badge, because switching the base visuals back on reads it
  // to decide whether the badge returns.
  _hasNotification = show;
  if (_notificationIcon) _notificationIcon->SetActive(show);
}

void SlotWidgetView::BindClick(std::function<void()> action) {
  // The old action goes first, so rebinding never leaves two running on one tap. Only one button
  // source is subscribed, for the same reason.
  DisposeOf(_clickSubscription);
  if (!action) return;
  if (_observedButton)
    _clickSubscription = _observedButton->OnClickAsObservable().Subscribe(std::move(action));
  else if (_button)
    _clickSubscription = _button->OnClickAsObservable().Subscribe(std::move(action));
  if (_clickSubscription) engine::rx::AddTo(_clickSubscription, *this);
}

void SlotWidgetView::SetLocked(bool locked) {
  _isLocked = locked;
  if (_observedButton)
    _observedButton->SetInteractable(!locked);
  else if (_button)
    _button->SetInteractable(!locked);
  if (_lockedOverlay) {
    _lockedOverlay->alpha = locked ? 0.5f : 1.0f;
    _lockedOverlay->interactable = !locked;
  }
}

void SlotWidgetView::SetTimer(engine::TimeSpan timeLeft) {
  if (!_timerRoot) return;
  if (timeLeft <= engine::TimeSpan::Zero()) {
    _timerRoot->SetActive(false);
    return;
  }
  _timerRoot->SetActive(true);
  if (!_timerText) return;
  auto* locator = ServiceLocator::Instance();
  // Without a time provider the strip is shown but its text stays as it was.
  if (const auto timeProvider = locator ? locator->Get<ITimeProvider>() : nullptr)
    _timerText->SetText(timeProvider->FormatTimerString(timeLeft));
}

void SlotWidgetView::BindTimer(std::function<engine::TimeSpan()> getter) {
  DisposeOf(_timerSubscription);
  _timerSource = std::move(getter);
  if (!_timerSource) {
    // A null getter also hides the strip, which disposing the subscription alone would leave
    // showing its last value.
    UnbindTimer();
    return;
  }
  // The interval first fires after a second, so the current value is shown here at once.
  SetTimer(_timerSource());
  // Real seconds: the countdown keeps going while the game's time scale is changed.
  _timerSubscription = engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
                           .Subscribe([this](std::int64_t) {
                             if (_timerSource) SetTimer(_timerSource());
                           });
  engine::rx::AddTo(_timerSubscription, *this);
}

void SlotWidgetView::UnbindTimer() {
  DisposeOf(_timerSubscription);
  // If the getter were kept, the next enabling would bring the strip back.
  _timerSource = nullptr;
  if (_timerRoot) _timerRoot->SetActive(false);
}

// Zero is shown as "0"; unlike the timer, the counter disappears only through HideCounter.
void SlotWidgetView::SetCounter(std::int32_t value) {
  SetCounter(std::to_string(value));
}

void SlotWidgetView::SetCounter(const std::string& text) {
  if (!_counterRoot) return;
  _counterRoot->SetActive(true);
  if (_counterText) _counterText->SetText(text);
}

void SlotWidgetView::HideCounter() {
  if (_counterRoot) _counterRoot->SetActive(false);
}

void SlotWidgetView::Show() {
  gameObject().SetActive(true);
}

void SlotWidgetView::Hide() {
  // The bindings survive hiding, so showing the widget again needs no rebinding.
  gameObject().SetActive(false);
}

void SlotWidgetView::SetBaseVisualEnabled(bool enabled) {
  if (_baseContentRoot) {
    _baseContentRoot->SetActive(enabled);
    return;
  }
  // Enabling must not light a badge nobody asked for: with the flag false it stays off even when
  // the other parts come back.
  if (_notificationIcon) _notificationIcon->SetActive(enabled && _hasNotification);
  if (_iconImage) _iconImage->gameObject().SetActive(enabled);
  if (_button) _button->gameObject().SetActive(enabled);
  if (_observedButton) _observedButton->gameObject().SetActive(enabled);
  if (_lockedOverlay) _lockedOverlay->gameObject().SetActive(enabled);
}

void SlotWidgetView::OnEnable() {
  // Refreshes the strip on enabling rather than leaving an old value until the next tick.
  if (_timerSource) SetTimer(_timerSource());
}

void SlotWidgetView::OnDestroy() {
  DisposeOf(_timerSubscription);
  DisposeOf(_clickSubscription);
  // Dropping the getter also releases whatever it captured.
  _timerSource = nullptr;
}
