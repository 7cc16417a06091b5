/*
 * Passes the raid button's state on to the parts of its template, with taps and interactability
 * going through the observed button.
 */
#include "features/raids/ui/RaidButtonView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"

// Without an observed button the callback is dropped and nothing is added to the disposables.
void RaidButtonView::BindClick(std::function<void()> callback, engine::rx::CompositeDisposable& disposables) {
  if (_observedButton) _observedButton->BindClick(std::move(callback), disposables);
}

void RaidButtonView::SetVisible(bool visible) { gameObject().SetActive(visible); }

void RaidButtonView::SetInteractable(bool interactable) {
  if (_observedButton) _observedButton->SetInteractable(interactable);
}

// Changes the caption's colour only; whether the button takes taps is set separately through
// SetInteractable.
void RaidButtonView::SetActiveState(bool active) {
  if (mainText) mainText->SetColor(active ? activeTextColor : inactiveTextColor);
}

void RaidButtonView::SetNotificationDotVisible(bool visible) {
  if (notificationDot) notificationDot->SetActive(visible);
}

void RaidButtonView::SetTimerText(const std::string& text) {
  if (timerText) timerText->SetText(text);
}

void RaidButtonView::SetTimerVisible(bool visible) {
  if (timerContainer) timerContainer->SetActive(visible);
}
