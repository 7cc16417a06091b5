/*
 * Preloads the boss offer screen, caches it and opens or hides it on request. Initialize starts a
 * detached preload that waits for the game and the boss content, loads the view and then raises
 * readiness. OpenAsync shares the loading step, so it works whether or not the preload has
 * finished. The coroutines hold the controller weakly, so a pending load doesn't keep it alive.
 */
#include "fight/BossfightScreenController.h"

#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/BossfightScreenViews.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

BossfightScreenController::BossfightScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                     std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                                     std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)) {}

// Cancels the token that the preload's wait was given.
BossfightScreenController::~BossfightScreenController() { _lifetime.Cancel(); }

void BossfightScreenController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> BossfightScreenController::PreloadAsync(std::weak_ptr<BossfightScreenController> weak,
                                                       engine::CancellationToken token) {
  engine::Task<bool> wait =
      WaitForGameAndContentAsync(weak, &BossfightScreenController::_hudState,
                                 &BossfightScreenController::_remoteAssetsManager, BossLabel, token);
  // A false result ends the preload with readiness still down.
  if (!co_await wait) co_return;
  engine::Task<BossfightScreenViews*> ensure = EnsureViewAsync(weak);
  BossfightScreenViews* view = co_await ensure;
  const auto self = weak.lock();
  // Readiness needs both a loaded view and a controller that is still alive to report it.
  if (view && self) self->_readiness.MarkReady();
}

engine::Task<BossfightScreenViews*> BossfightScreenController::EnsureViewAsync(
    std::weak_ptr<BossfightScreenController> weak) {
  auto self = weak.lock();
  if (!self) co_return nullptr;
  if (self->_view) co_return self->_view.get();
  const std::shared_ptr<IViewProvider> provider = self->_viewProvider;
  if (!provider) co_return nullptr;
  // The load may outlast the controller: it holds none of it while it waits.
  self.reset();
  engine::Task<BossfightScreenViews*> load = provider->GetAsync<BossfightScreenViews>();
  BossfightScreenViews* view = co_await load;
  self = weak.lock();
  if (!self) co_return nullptr;
  // The preload and OpenAsync can both be loading at once; the first view stored is kept and both
  // callers get that one.
  if (!self->_view) self->_view = view;
  co_return self->_view.get();
}

bool BossfightScreenController::IsVisible() const { return _view && _view->rootIsActive(); }

engine::Task<> BossfightScreenController::OpenAsync() {
  engine::Task<BossfightScreenViews*> ensure = EnsureViewAsync(weak_from_this());
  // After this wait only the returned view is used, not the controller's members, since the
  // controller may be gone by then. A null view opens nothing.
  BossfightScreenViews* view = co_await ensure;
  if (view) view->Open();
}

void BossfightScreenController::Hide() {
  // Until a view has been loaded there is nothing to hide, and the call does nothing.
  if (_view) _view->Show(false);
}
