/*
 * Decides whether an announcement can be drawn over the board now or has to wait.
 * `ShowAnnouncement` draws it or puts it in a single pending slot, and
 * `TryShowPendingAnnouncement` empties that slot once nothing blocks it. Retries are triggered by
 * HUD state changes and by the closing of the watched screens and windows. Screen controllers are
 * subscribed once in `Initialize`; the HUD and its windows are attached by a check that runs every
 * frame. `Dispose` undoes both kinds of subscription.
 */
#include "goals/announcements/AnnouncementManager.h"

#include <utility>

#include "board/IBoardHud.h"
#include "board/IJailController.h"
#include "engine/rx/Sources.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "ui/IGangScreenController.h"
#include "ui/IHudState.h"
#include "ui/UIScreen.h"
#include "ui/screens/IProfileScreenController.h"
#include "worldmap/IAreaCompletionScreenController.h"

AnnouncementManager::AnnouncementManager(std::shared_ptr<IAreaCompletionScreenController> areaCompletionScreenController,
                                         std::shared_ptr<IGangScreenController> gangScreenController,
                                         std::shared_ptr<IAchievementScreenController> achievementScreenController,
                                         std::shared_ptr<IProfileScreenController> profileScreenController,
                                         std::shared_ptr<IJailController> jailController,
                                         std::shared_ptr<IHudState> hud, std::shared_ptr<IBoardHud> boardHud,
                                         std::shared_ptr<IAnnouncementBanner> banner)
    : _areaCompletionScreenController(std::move(areaCompletionScreenController)),
      _gangScreenController(std::move(gangScreenController)),
      _achievementScreenController(std::move(achievementScreenController)),
      _profileScreenController(std::move(profileScreenController)),
      _jailController(std::move(jailController)),
      _hud(std::move(hud)),
      _boardHud(std::move(boardHud)),
      _banner(std::move(banner)) {}

// The handlers capture a bare `this`, and the controllers are shared and may outlive the manager,
// so the subscriptions must end here at the latest.
AnnouncementManager::~AnnouncementManager() { Dispose(); }

// A missing window counts as closed and does not block announcements.
bool AnnouncementManager::IsOpen(const UIScreen* window) { return window && window->rootIsActive(); }

// A HUD is required, and it must be in state `Vovurido`. The other collaborators can only veto:
// one that is null is skipped. Jail blocks only while the player has no escape.
bool AnnouncementManager::CanShowAnnouncement() const {
  if (!_hud || !_hud->HudExists()) return false;
  if (!_hud->IsState(EGameUIState::Vovurido)) return false;
  if (_profileScreenController && _profileScreenController->IsVisible()) return false;
  if (_boardHud && IsOpen(_boardHud->KioskWindow())) return false;
  if (_boardHud && IsOpen(_boardHud->BusinessWindow())) return false;
  if (_gangScreenController && _gangScreenController->IsDromakVisible()) return false;
  if (_areaCompletionScreenController && _areaCompletionScreenController->IsVisible()) return false;
  if (_jailController && _jailController->IsPlayerInJailWithoutEscape()) return false;
  return true;
}

// Without a HUD the announcement is dropped, not kept for later.
void AnnouncementManager::ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) {
  if (!announcement || !_hud || !_hud->HudExists()) return;
  if (CanShowAnnouncement()) {
    if (_banner) _banner->Draw(std::move(announcement));
    return;
  }
  // The slot holds one announcement and the latest wins: if A and then B arrive while the kiosk
  // window is open, only B is drawn after it closes.
  _pendingAnnouncement = std::move(announcement);
}

void AnnouncementManager::ClearPendingAnnouncement() { _pendingAnnouncement.reset(); }

void AnnouncementManager::TryShowPendingAnnouncement() {
  if (!_pendingAnnouncement || !CanShowAnnouncement()) return;
  // Takes the announcement out of the slot before drawing, so a call back into this method from
  // `Draw` finds nothing to show twice.
  auto announcement = std::move(_pendingAnnouncement);
  _pendingAnnouncement.reset();
  if (_banner) _banner->Draw(std::move(announcement));
}

// The new state is ignored because `CanShowAnnouncement` asks the HUD for its current one.
void AnnouncementManager::OnHudStateChanged(EGameUIState) { TryShowPendingAnnouncement(); }

void AnnouncementManager::OnScreenEvent(const ScreenEvent& e) {
  // Other lifecycle events free nothing. The `_disposed` test keeps a late event from adding a
  // subscription after the teardown.
  if (e.type != ScreenEventType::AfterClose || _disposed) return;
  // The closing screen is still winding down this frame; the board is free on the next one.
  _disposables.Add(engine::rx::NextFrame().Subscribe([this] { TryShowPendingAnnouncement(); }));
}

void AnnouncementManager::Initialize() {
  // A second call would attach every handler again, and each close would then be handled twice.
  if (_initialized) return;
  _initialized = true;
  const auto handler = [this](const ScreenEvent& e) { OnScreenEvent(e); };
  // Subscribed under the owner `this`, so `Dispose` can remove the handlers with `UnsubscribeAll`
  // and no tokens are stored.
  if (_areaCompletionScreenController) _areaCompletionScreenController->OnEvent().Subscribe(this, handler);
  if (_gangScreenController) _gangScreenController->OnDromakEvent().Subscribe(this, handler);
  if (_achievementScreenController) _achievementScreenController->OnEvent().Subscribe(this, handler);
  if (_profileScreenController) _profileScreenController->OnEvent().Subscribe(this, handler);
  // The HUD is made with the game scene, after the app's services.
  _disposables.Add(engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { SubscribeHud(); }));
}

// Runs every frame until `Dispose`, so the usual case has to end early: no HUD yet, or the one
// already attached.
void AnnouncementManager::SubscribeHud() {
  if (!_hud || !_hud->HudExists()) return;
  engine::Object* hudObject = _hud->HudObject();
  // Comparing the object's identity prevents a second subscription to the same HUD, while a
  // different HUD object is attached anew.
  if (_hudObject && _hudObject.get() == hudObject) return;
  _hudObject = engine::Ref<engine::Object>(hudObject);
  _stateChanged = _hud->StateChanged();
  if (_stateChanged) _stateToken = _stateChanged->Subscribe([this](EGameUIState state) { OnHudStateChanged(state); });
  const auto handler = [this](const ScreenEvent& e) { OnScreenEvent(e); };
  // Cleared before the early return, so that without a board HUD no earlier window stays paired
  // with its old token.
  _kioskWindow = {};
  _businessWindow = {};
  if (!_boardHud) return;
  if (UIScreen* kiosk = _boardHud->KioskWindow()) {
    _kioskWindow = engine::Ref<UIScreen>(kiosk);
    _kioskToken = kiosk->OnEvent.Subscribe(handler);
  }
  if (UIScreen* business = _boardHud->BusinessWindow()) {
    _businessWindow = engine::Ref<UIScreen>(business);
    _businessToken = business->OnEvent.Subscribe(handler);
  }
}

// Uses the stored tokens, and touches each event only if its reference still holds.
// `_stateChanged` is used only while `_hudObject` is set, as the event was obtained from that HUD.
// Clearing the fields makes a repeated call do nothing.
void AnnouncementManager::UnsubscribeHud() {
  if (_hudObject && _stateChanged) _stateChanged->Unsubscribe(_stateToken);
  if (_kioskWindow) _kioskWindow->OnEvent.Unsubscribe(_kioskToken);
  if (_businessWindow) _businessWindow->OnEvent.Unsubscribe(_businessToken);
  _hudObject = {};
  _stateChanged = nullptr;
  _kioskWindow = {};
  _businessWindow = {};
}

void AnnouncementManager::Dispose() {
  if (_disposed) return;
  // Set first, so a screen event that arrives during the teardown is ignored.
  _disposed = true;
  // Ends the per-frame check and pending next-frame retries before the HUD is detached; otherwise
  // `SubscribeHud` could attach it again.
  _disposables.Dispose();
  if (_areaCompletionScreenController) _areaCompletionScreenController->OnEvent().UnsubscribeAll(this);
  if (_gangScreenController) _gangScreenController->OnDromakEvent().UnsubscribeAll(this);
  if (_achievementScreenController) _achievementScreenController->OnEvent().UnsubscribeAll(this);
  if (_profileScreenController) _profileScreenController->OnEvent().UnsubscribeAll(this);
  UnsubscribeHud();
  _pendingAnnouncement.reset();
}
