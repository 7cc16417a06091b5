/*
 * Runs the start popup and the HUD widget as passive views: button presses become events, and
 * drawn records become texts and active flags. Awake subscribes to the buttons and ends hidden, so
 * an owner has to call Show afterwards. OnDestroy removes those subscriptions and then clears the
 * events. Widgets that are not wired are skipped.
 */
#include "features/liveops/pvp/ui/PvpPopupViews.h"

#include "characters/DromakCardDrawerData.h"
#include "characters/cards/DromakCardDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/UIBackKey.h"

void PvpStartPopupView::Awake() {
  for (engine::ui::Button* button : closeButtons)
    if (button) _listeners.emplace_back(button, button->onClick.AddListener([this] { Close(); }));
  if (infoButton)
    _listeners.emplace_back(infoButton, infoButton->onClick.AddListener([this] { _onInfoClicked.Raise(); }));
  // Back continues, as the popup's last close button does.
  if (!closeButtons.empty()) UIBackKey::On(gameObject()).button = closeButtons.back();
  if (window) window->SetActive(false);
}

void PvpStartPopupView::OnDestroy() {
  for (const auto& [button, token] : _listeners) button->onClick.RemoveListener(token);
  _listeners.clear();
  Teardown();
}

void PvpStartPopupView::Teardown() {
  _onClosed.Clear();
  _onInfoClicked.Clear();
}

void PvpStartPopupView::Show() {
  if (window) window->SetActive(true);
  UIBackKey::On(gameObject()).Opened();
}

// Hides the window before raising the event, so a handler already sees IsVisible() return false.
// The event is raised even if the window was hidden before the call.
void PvpStartPopupView::Close() {
  if (window) window->SetActive(false);
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  _onClosed.Raise();
}

bool PvpStartPopupView::IsVisible() const { return window && window->activeSelf(); }

void PvpStartPopupView::Draw(const PvpStartPopupData& data) {
  if (timerText) timerText->SetText(data.TimerText);
  if (timerRoot) timerRoot->SetActive(!data.TimerText.empty());
}

void PvpStartPopupView::DrawPrize(const DromakCardDrawerData* card) {
  if (!prizeSlot) return;
  prizeSlot->SetActive(card != nullptr);
  // The slot is switched on for a card even when there is no drawer to fill it.
  if (card && prizeCard) prizeCard->Draw(*card);
}

void PvpWidgetView::Awake() {
  // The token doubles as the subscribed flag: 0 means no subscription, and OnDestroy sets it back
  // to 0.
  if (button && !_buttonToken) _buttonToken = button->onClick.AddListener([this] { _onClicked.Raise(); });
  Hide();
}

void PvpWidgetView::OnDestroy() {
  if (button && _buttonToken) button->onClick.RemoveListener(_buttonToken);
  _buttonToken = 0;
  Teardown();
}

void PvpWidgetView::Show() {
  if (content) content->SetActive(true);
}

void PvpWidgetView::Hide() {
  if (content) content->SetActive(false);
}

bool PvpWidgetView::IsVisible() const { return content && content->activeSelf(); }

void PvpWidgetView::Draw(const PvpWidgetData& data) {
  _drawn = data;
  if (timerText) timerText->SetText(data.TimerText);
  if (timerRoot) timerRoot->SetActive(!data.TimerText.empty());
  if (notification) notification->SetActive(data.HasNotification);
}
