#include "worldmap/globalmap/GlobalMapController.h"

#include <string>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "worldmap/globalmap/GlobalMapUI.h"

GlobalMapController::GlobalMapController(std::shared_ptr<IViewProvider> viewProvider,
                                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                         std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)) {}

GlobalMapController::~GlobalMapController() { _lifetime.Cancel(); }

void GlobalMapController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> GlobalMapController::PreloadAsync(std::weak_ptr<GlobalMapController> weak,
                                                 engine::CancellationToken token) {
  // Some load brings the world map's group (the map button's, or the district content's); this waits for it.
  // The callbacks below are typed, not lambdas: a coroutine frame must hold no type without linkage.
  engine::Task<bool> wait =
      WaitForGameAndContentAsync(weak, &GlobalMapController::_hudState,
                                 &GlobalMapController::_remoteAssetsManager, GlobalMapLabel, token);
  if (!co_await wait) co_return;
  auto self = weak.lock();
  if (!self) co_return;
  if (!self->_view) {
    std::function<engine::Task<GlobalMapUI*>()> attempt = [weak]() -> engine::Task<GlobalMapUI*> {
      const auto controller = weak.lock();
      if (!controller) return engine::Task<GlobalMapUI*>::FromResult(nullptr);
      return controller->LoadViewAsync();
    };
    std::function<bool()> gone = [weak] { return weak.expired(); };
    self.reset();
    GlobalMapUI* view = co_await RetryBackoff::UntilNotNull<GlobalMapUI*>(
        std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, std::move(gone), token);
    self = weak.lock();
    if (!self || !view) co_return;
    self->_view = view;
    view->Init();
  }
  if (!self->_view) co_return;
  self->_isReady = true;
  self->_onReadyChanged.Raise();
}

engine::Task<GlobalMapUI*> GlobalMapController::LoadViewAsync() {
  if (!_viewProvider) co_return nullptr;
  engine::Task<GlobalMapUI*> load = _viewProvider->GetAsync<GlobalMapUI>();
  GlobalMapUI* view = co_await load;
  if (!view) engine::Log::Warning("[GlobalMapController] The world map's screen could not be loaded; trying again.");
  co_return view;
}
