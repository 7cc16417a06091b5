/*
 * Drives one window in two modes, welcome and completion, that share a button, a description and a
 * countdown. ShowMode swaps the parts, texts and time source, then activation starts the timer and
 * deactivation stops it. Taps are passed on as events.
 */
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"

#include <memory>
#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/UIBackKey.h"

void RatRaceWelcomeWindowView::Awake() {
  // The listeners hold this reference and test it, so a click after the view is gone does nothing.
  engine::Ref<RatRaceWelcomeWindowView> self(this);
  if (_buttonStart) _buttonStart->onClick.AddListener([self] {
    if (self) self->_onContinueClicked.Raise();
  });
  if (_buttonClose) _buttonClose->onClick.AddListener([self] {
    if (!self) return;
    // Closing raises the same event as the start button, so subscribers cannot tell them apart and
    // must hide the window themselves. With no subscriber it hides itself.
    if (self->_onContinueClicked.SubscriberCount() > 0)
      self->_onContinueClicked.Raise();
    else
      self->Hide();
  });
  if (_showInfoButton) _showInfoButton->onClick.AddListener([self] {
    if (self) self->_onShowInfoClicked.Raise();
  });
  // The open window stands in the screen stack, so the back key and a script's taps reach it; back is the
  // close button, and does nothing while the close button is hidden.
  if (_buttonClose) UIBackKey::On(gameObject()).button = _buttonClose;
}

void RatRaceWelcomeWindowView::OnEnable() { _timer.Restart(); }

void RatRaceWelcomeWindowView::OnDisable() {
  _timer.Stop();
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
}

void RatRaceWelcomeWindowView::OnDestroy() {
  _timer.Stop();
  // Dropping the source releases whatever its callback had captured.
  _timer.SetSource(nullptr);
  _onContinueClicked.Clear();
  _onShowInfoClicked.Clear();
}

bool RatRaceWelcomeWindowView::IsShowing() const { return gameObject().activeInHierarchy(); }

void RatRaceWelcomeWindowView::ShowAsWelcome(const std::string&, TimerSource timerSource) {
  // The mode is set before activation, so OnEnable starts the timer with the new source and text.
  ShowMode(true, std::move(timerSource));
  SetCloseButtonVisible(true);
  SetInfoButtonEnabled(true);
  gameObject().SetActive(true);
  UIBackKey::On(gameObject()).Opened();
}

// Unlike the welcome mode, this leaves the close and info buttons as they were; callers set them
// separately.
void RatRaceWelcomeWindowView::ShowAsCompletion(const std::string&, TimerSource timerSource) {
  ShowMode(false, std::move(timerSource));
  gameObject().SetActive(true);
  UIBackKey::On(gameObject()).Opened();
}

void RatRaceWelcomeWindowView::ShowMode(bool welcome, TimerSource timerSource) {
  for (const auto& part : _welcomeObjects)
    if (part) part->SetActive(welcome);
  for (const auto& part : _finishObjects)
    if (part) part->SetActive(!welcome);
  // Tested before the move below, which leaves the parameter unspecified. Without a source the
  // container is hidden and a restart merely stops the old loop.
  const bool timed = static_cast<bool>(timerSource);
  _timer.SetSource(std::move(timerSource));
  _timer.SetText(welcome ? _textTimerUntilFinish : _textTimerUntilRestart);
  const engine::Ref<engine::GameObject>& container = welcome ? _containerTimerUntilFinish : _containerTimerUntilRestart;
  if (container) container->SetActive(timed);
  if (const std::shared_ptr<ILocalization> localization = LocatedService<ILocalization>()) {
    if (_buttonStartText) _buttonStartText->SetText(localization->Get(welcome ? _buttonTextKeyWelcome : _buttonTextKeyDone));
    if (_descriptionText) _descriptionText->SetText(localization->Get(welcome ? _descriptionKeyWelcome : _descriptionKeyDone));
  }
  // Already on screen: the new mode's timer starts now; otherwise it starts as the view becomes active.
  if (gameObject().activeInHierarchy()) _timer.Restart();
}

void RatRaceWelcomeWindowView::SetCloseButtonVisible(bool visible) {
  if (_buttonClose) _buttonClose->gameObject().SetActive(visible);
}

void RatRaceWelcomeWindowView::SetInfoButtonEnabled(bool enabled) {
  if (_showInfoButton) _showInfoButton->SetInteractable(enabled);
}

void RatRaceWelcomeWindowView::Hide() { gameObject().SetActive(false); }
