/*
 * Opens and closes the mini-games menu, publishes entry clicks as mini-game types and writes the
 * ticket texts to two places at once. Opening activates the object immediately, while closing
 * plays a clip and leaves the deactivation to a cancellable delay. _closeCts and _isMenuOpen
 * together keep a delay from an earlier close from hiding a menu that was opened again.
 */
#include "features/minigames/MiniGamesHudUiView.h"

#include <utility>

#include <fmt/format.h>

#include "board/IBoardHud.h"
#include "engine/Exception.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/UIBackKey.h"

void MiniGamesHudUiView::Construct(engine::di::Lazy<IBoardHud> hud) {
  _hud = std::move(hud);
}

void MiniGamesHudUiView::Awake() {
  if (_setUp) return;
  // A second Awake would add every listener again, and one click would then be reported twice.
  _setUp = true;
  if (_closeButton) _closeButton->onClick.AddListener([this] { CloseMenu(true); });
  for (const MiniGameVariant& variant : _mingameChoiceGroup) {
    if (!variant.OpenButton) continue;
    // The type is copied for the lambda, which outlives the loop's reference to the variant.
    const EMinigameType type = variant.MinigameType;
    _subscriptions.push_back(variant.OpenButton->onClick.AddListener([this, type] { _onMiniGameSelected.OnNext(type); }));
  }
  gameObject().SetActive(false);
}

void MiniGamesHudUiView::OnDestroy() {
  if (_closeCts) _closeCts->Cancel();
  _closeCts = nullptr;
  for (const MiniGameVariant& variant : _mingameChoiceGroup)
    if (variant.OpenButton) variant.OpenButton->onClick.RemoveAllListeners();
  _subscriptions.clear();
}

void MiniGamesHudUiView::ShowTilePanel(bool show) {
  try {
    if (const auto hud = _hud.Value()) hud->ShowTilePanel(show);
  } catch (const engine::InvalidOperation&) {
    // A view made outside the container has no HUD to reach.
  }
}

void MiniGamesHudUiView::OpenMenu() {
  if (_closeCts) _closeCts->Cancel();
  _closeCts = nullptr;
  _isMenuOpen = true;
  gameObject().SetActive(true);
  // Escape, the back button, clicks the close button while the menu is the view on top.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.button = _closeButton;
  back.Opened();
  // Subscribers run after _isMenuOpen is set, so IsMenuOpen already answers true for them.
  _onOpenMenuClicked.OnNext();
  if (_canvasGroup) _canvasGroup->SetActive(true);
  if (ticketsAnimation) ticketsAnimation->Play(AppearClip);
  ShowTilePanel(false);
}

void MiniGamesHudUiView::CloseMenu(bool restoreTilePanel) {
  // Only a fully hidden menu stops here. During the closing delay the object is still active, so
  // another close replays the clip and restarts the delay: a second call 0.4 s after the first
  // moves deactivation to 1.0 s after the first.
  if (!_isMenuOpen && !gameObject().activeSelf()) {
    if (restoreTilePanel) ShowTilePanel(true);
    return;
  }
  _isMenuOpen = false;
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  if (ticketsAnimation) ticketsAnimation->Play(DisappearClip);
  if (restoreTilePanel) ShowTilePanel(true);
  ScheduleDeactivation();
}

void MiniGamesHudUiView::ScheduleDeactivation() {
  if (_closeCts) _closeCts->Cancel();
  _closeCts = std::make_shared<engine::CancellationTokenSource>();
  DeactivateLaterAsync(engine::Ref<MiniGamesHudUiView>(this), _closeCts->Token()).Forget();
}

engine::Task<> MiniGamesHudUiView::DeactivateLaterAsync(engine::Ref<MiniGamesHudUiView> self,
                                                        engine::CancellationToken token) {
  try {
    engine::Wait delay =
        engine::Delay(engine::TimeSpan::FromSeconds(DisappearFallbackSeconds), engine::TimeKind::Realtime, token);
    co_await delay;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // The view may have been destroyed or reopened during the wait, so self is tested before any
  // member is read.
  if (!self || token.IsCancellationRequested() || self->_isMenuOpen) co_return;
  self->gameObject().SetActive(false);
}

void MiniGamesHudUiView::UpdateMinigamesView(std::int32_t ticketsAmount) {
  const std::string count = fmt::format("{0}", ticketsAmount);
  // Either text may be unset, for instance without a HUD; the other is still written.
  for (engine::ui::Text* text : {MinigameTicketsCountText.get(), HudTicketsCountText.get()})
    if (text) text->SetText(count);
}

void MiniGamesHudUiView::UpdateTimers(const std::string& formattedTime) {
  for (engine::ui::Text* text : {MinigameTicketsTimer.get(), HudTicketsTimer.get()})
    if (text) text->SetText(formattedTime);
}

void MiniGamesHudUiView::ShowTimers(bool show) {
  for (engine::GameObject* holder : {MinigameTicketsTimerHolder.get(), HudTicketsTimerHolder.get()})
    if (holder) holder->SetActive(show);
}
