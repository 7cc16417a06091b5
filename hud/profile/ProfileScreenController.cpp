/*
 * Keeps one profile view for the HUD and controls when it is loaded, shown and redrawn. Initialize
 * starts a preload that waits for the game and the profile's content, then gets the view through
 * EnsureViewAsync. ShowAsync uses the same method, so a request to open the screen needn't wait
 * for the preload. Coroutines that may outlive the controller hold it weakly and lock it again
 * after waiting.
 */
#include "hud/profile/ProfileScreenController.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "hud/profile/ProfileScreen.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

ProfileScreenController::ProfileScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                 std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                                 std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)) {}

// Cancels the token held by a preload that may still be waiting.
ProfileScreenController::~ProfileScreenController() {
  _lifetime.Cancel();
}

void ProfileScreenController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this needs an owning shared_ptr, which doesn't exist yet in the constructor; the
  // preload therefore starts here.
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> ProfileScreenController::PreloadAsync(std::weak_ptr<ProfileScreenController> weak,
                                                     engine::CancellationToken token) {
  engine::Task<bool> wait =
      WaitForGameAndContentAsync(weak, &ProfileScreenController::_hudState,
                                 &ProfileScreenController::_remoteAssetsManager, ProfileLabel, token);
  if (!co_await wait) co_return;
  // Locked only after the long wait, so waiting for content doesn't keep the controller alive.
  auto self = weak.lock();
  if (!self) co_return;
  engine::Task<ProfileScreen*> load = self->EnsureViewAsync();
  ProfileScreen* view = co_await load;
  // Readiness is announced from here alone and once at most; a view that ShowAsync loaded earlier
  // is announced when the preload gets this far.
  if (!view || self->_isReady) co_return;
  // Set before the event, so a listener that asks IsReady gets true.
  self->_isReady = true;
  self->_onReadyChanged.Raise();
}

engine::Task<ProfileScreen*> ProfileScreenController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  if (!_viewProvider) co_return nullptr;
  const std::weak_ptr<ProfileScreenController> weak = weak_from_this();
  engine::Task<ProfileScreen*> load = _viewProvider->GetAsync<ProfileScreen>();
  ProfileScreen* view = co_await load;
  const auto self = weak.lock();
  if (!self || !view) co_return nullptr;
  // The preload and ShowAsync can both be waiting for a load. The second to arrive takes the
  // stored view, so events are subscribed once and an open screen isn't hidden again.
  if (self->_view) co_return self->_view.get();
  self->_view = view;
  view->OnEvent.Subscribe([weak](const ScreenEvent& e) {
    if (const auto held = weak.lock()) held->_onEvent.Raise(e);
  });
  view->Show(false);
  co_return view;
}

bool ProfileScreenController::IsVisible() const {
  return _view && _view->rootIsActive();
}

// Loads the view first if need be; when none can be had, nothing is shown.
engine::Task<> ProfileScreenController::ShowAsync() {
  engine::Task<ProfileScreen*> load = EnsureViewAsync();
  ProfileScreen* view = co_await load;
  if (view) view->Show(true);
}

// Like the two draw calls below, this never loads the view and does nothing until there is one.
void ProfileScreenController::Hide() {
  if (_view) _view->Show(false);
}

void ProfileScreenController::Draw() {
  if (_view) _view->Draw();
}

void ProfileScreenController::DrawPremium() {
  if (_view) _view->DrawPremium();
}
