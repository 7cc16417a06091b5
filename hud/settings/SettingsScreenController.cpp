/*
 * Loads the settings view once, keeps it hidden and shows or hides it on request. Initialize
 * starts a background preload that ends by raising the ready event. ShowAsync takes the same path
 * through EnsureViewAsync, so it can also load the view before the preload is done or after it
 * failed.
 */
#include "hud/settings/SettingsScreenController.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "hud/settings/SettingsScreen.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

namespace Settings {

SettingsScreenController::SettingsScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                                   std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)) {}

SettingsScreenController::~SettingsScreenController() { _lifetime.Cancel(); }

void SettingsScreenController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

// Works through a weak reference, so the wait for the game does not keep the controller alive; the
// destructor cancels the token passed to that wait.
engine::Task<> SettingsScreenController::PreloadAsync(std::weak_ptr<SettingsScreenController> weak,
                                                      engine::CancellationToken token) {
  engine::Task<bool> wait =
      WaitForGameAndContentAsync(weak, &SettingsScreenController::_hudState,
                                 &SettingsScreenController::_remoteAssetsManager, SettingsLabel, token);
  if (!co_await wait) co_return;
  auto self = weak.lock();
  if (!self) co_return;
  engine::Task<SettingsScreen*> load = self->EnsureViewAsync();
  SettingsScreen* view = co_await load;
  if (!view || self->_isReady) co_return;
  self->_isReady = true;
  self->_onReadyChanged.Raise();
}

engine::Task<SettingsScreen*> SettingsScreenController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  if (!_viewProvider) co_return nullptr;
  const std::weak_ptr<SettingsScreenController> weak = weak_from_this();
  engine::Task<SettingsScreen*> load = _viewProvider->GetAsync<SettingsScreen>();
  SettingsScreen* view = co_await load;
  const auto self = weak.lock();
  if (!self || !view) co_return nullptr;
  // The preload and ShowAsync can load at the same time. The first to finish stores the view; the
  // later one returns it untouched, since hiding it again could close a screen the player has just
  // opened.
  if (self->_view) co_return self->_view.get();
  self->_view = view;
  // A fresh view is hidden, so that a preload does not leave it on screen.
  view->Show(false);
  co_return view;
}

bool SettingsScreenController::IsVisible() const { return _view && _view->rootIsActive(); }

engine::Task<> SettingsScreenController::ShowAsync() {
  engine::Task<SettingsScreen*> load = EnsureViewAsync();
  SettingsScreen* view = co_await load;
  // A failed load is not remembered, so the next call tries again.
  if (!view) {
    engine::Log::Warning("[SettingsScreenController] Settings screen view unavailable (offline?), not shown.");
    co_return;
  }
  view->Show(true);
}

void SettingsScreenController::Hide() {
  if (_view) _view->Show(false);
}

}  // namespace Settings
