/*
 * Turns button presses on the PvP screen into events and puts records and tab states onto its
 * widgets. A tab press only raises its event; the page changes when an owner calls SelectTab.
 * Awake subscribes through Listen, which records button and token, and OnDestroy walks that list
 * to unsubscribe before clearing the events. Widgets that are not wired are skipped.
 */
#include "features/liveops/pvp/ui/PvpScreenView.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "ui/UIBackKey.h"

namespace {

void SetPvpScreenText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Null buttons are dropped here, so each stored listener has a button that OnDestroy can use
// without a check.
void PvpScreenView::Listen(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  _listeners.push_back({button, button->onClick.AddListener(std::move(action))});
}

void PvpScreenView::Awake() {
  for (const PvpScreenTabEntry& entry : tabs) {
    // The tab is copied so the handler holds its own value and not a reference into the list
    // entry.
    const EPvpScreenTab tab = entry.Tab;
    Listen(entry.Button, [this, tab] { _onTabClicked.Raise(tab); });
  }
  Listen(closeButton, [this] { _onCloseClicked.Raise(); });
  Listen(infoButton, [this] { _onInfoClicked.Raise(); });
  Listen(refreshButton, [this] { _onRefreshClicked.Raise(); });
  for (engine::ui::Button* defence : defenceButtons) Listen(defence, [this] { _onDefenceClicked.Raise(); });
  // The back key and a script's taps reach the open screen through the screen stack; back is the close button.
  UIBackKey::On(gameObject()).button = closeButton;
  Hide();
}

void PvpScreenView::OnDestroy() {
  for (const Listener& listener : _listeners) listener.button->onClick.RemoveListener(listener.token);
  _listeners.clear();
  Teardown();
}

void PvpScreenView::Teardown() {
  _onTabClicked.Clear();
  _onCloseClicked.Clear();
  _onInfoClicked.Clear();
  _onRefreshClicked.Clear();
  _onDefenceClicked.Clear();
}

void PvpScreenView::Show() {
  if (window) window->SetActive(true);
  UIBackKey::On(gameObject()).Opened();
}

void PvpScreenView::Hide() {
  if (window) window->SetActive(false);
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
}

// The window's own flag is not enough: a parent switched off hides the screen while the window
// still counts as active.
bool PvpScreenView::IsVisible() const { return window && window->activeSelf() && gameObject().activeInHierarchy(); }

void PvpScreenView::Draw(const PvpScreenData& data) {
  _drawn = data;
  SetPvpScreenText(timerText, data.TimerText);
  if (timerRoot) timerRoot->SetActive(!data.TimerText.empty());
  SetPvpScreenText(defencePowerText, data.DefencePowerText);
  SetPvpScreenText(ticketsText, data.TicketsText);
  SetPvpScreenText(ticketsTimerText, data.TicketsTimerText);
  SetPvpScreenText(refreshPriceText, data.RefreshPriceText);
  SetPvpScreenText(passProgressText, data.PassProgressText);
  if (passLevelText) {
    passLevelText->SetText(data.PassLevelText);
    passLevelText->gameObject().SetActive(!data.PassOnInfiniteLevel);
  }
  if (passInfiniteIcon) passInfiniteIcon->SetActive(data.PassOnInfiniteLevel);
  // A progress of 1.25 fills the bar to 1, and -0.1 leaves it at 0.
  if (passProgressBar) passProgressBar->SetFillAmount(std::clamp(data.PassProgressNormalized, 0.0f, 1.0f));
  // Each draw sets this marker again, so a value given to SetTabNotification for the Pass tab
  // lasts until the next Draw.
  SetTabNotification(EPvpScreenTab::Pass, data.PassHasUnclaimedReward);
}

// Raises no event, so a tab click handler can call it without being called again.
void PvpScreenView::SelectTab(EPvpScreenTab tab) {
  _selected = tab;
  for (const PvpScreenTabEntry& entry : tabs) {
    const bool selected = entry.Tab == tab;
    if (entry.Panel) entry.Panel->SetActive(selected);
    if (entry.Background) entry.Background->SetAlpha(selected ? 1.0f : 0.0f);
    if (entry.Label) entry.Label->SetColor(selected ? selectedTextColor : normalTextColor);
  }
  if (refreshButton) refreshButton->gameObject().SetActive(tab == EPvpScreenTab::Fight);
}

const PvpScreenTabEntry* PvpScreenView::Entry(EPvpScreenTab tab) const {
  for (const PvpScreenTabEntry& entry : tabs)
    if (entry.Tab == tab) return &entry;
  return nullptr;
}

void PvpScreenView::SetTabNotification(EPvpScreenTab tab, bool show) {
  // The search passes over entries without a marker, while Entry would stop at the first match.
  for (const PvpScreenTabEntry& entry : tabs)
    if (entry.Tab == tab && entry.Notification) {
      entry.Notification->SetActive(show);
      return;
    }
}

// Locking leaves the selection alone: a locked tab that was selected keeps its page open until
// SelectTab picks another.
void PvpScreenView::SetTabLocked(EPvpScreenTab tab, bool locked) {
  const PvpScreenTabEntry* entry = Entry(tab);
  if (!entry) return;
  if (entry->Button) entry->Button->SetInteractable(!locked);
  if (entry->Lock) entry->Lock->SetActive(locked);
}
