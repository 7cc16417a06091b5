/*
 * Runs the home's view through a cycle of load, show, hide and delayed unload. Preloading waits
 * for the game and its content, fetches the view, warms the current room's pictures and only then
 * reports ready; showing reuses that view or loads it on demand. Hiding starts a delay, after
 * which teardown releases the view, the pictures and the content group, withdraws readiness and
 * begins a new preload. Coroutines hold the controller weakly and lock it again before using it
 * after a wait, because it may be destroyed meanwhile. Drawing and window calls do nothing while
 * no view is loaded.
 */
#include "features/homeinterior/HomeController.h"

#include <optional>
#include <utility>
#include <vector>

#include "board/IGameBoard.h"
#include "content/IDistrictContentContext.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeScreenView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "ui/EGameUIState.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

HomeController::HomeController(std::shared_ptr<IViewProvider> viewProvider,
                               std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                               std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler,
                               std::shared_ptr<IHudState> hudState, std::shared_ptr<IDistrictContentContext> purge)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssets(std::move(remoteAssets)),
      _unloadScheduler(std::move(unloadScheduler)),
      _hudState(std::move(hudState)),
      _purge(std::move(purge)) {}

// Cancelling the token tells a preload that is still waiting to stop.
HomeController::~HomeController() { _lifetime.Cancel(); }

void HomeController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this needs an owning shared_ptr, which does not exist yet during construction, so
  // the preload starts here and not in the constructor.
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

InteriorManager* HomeController::HomeInterior() {
  // Looked up on each call and not cached; null when there is no board or its home manager is not
  // an InteriorManager.
  const auto board = LocatedService<IGameBoard>();
  return board ? dynamic_cast<InteriorManager*>(board->GetInteriorManager(EInteriorType::Home)) : nullptr;
}

void HomeController::SetReady(bool ready) {
  // The flag changes before the event is raised, so a listener that asks IsReady gets the new
  // value.
  _isReady = ready;
  _onReadyChanged.Raise();
}

engine::Task<> HomeController::PreloadAsync(std::weak_ptr<HomeController> weak, engine::CancellationToken token) {
  engine::Task<bool> gameUp = WaitForGameAndContentAsync<HomeController>(
      weak, &HomeController::_hudState, &HomeController::_remoteAssets, HomeLabel, token);
  if (!co_await gameUp) co_return;

  std::function<engine::Task<HomeView*>()> attempt = [weak]() -> engine::Task<HomeView*> {
    // Each try locks the controller anew, so the stored function does not keep it alive between
    // tries.
    const auto self = weak.lock();
    if (!self) return engine::Task<HomeView*>::FromResult(nullptr);
    return self->EnsureLoadedAsync();
  };
  std::function<bool()> gone = [weak] { return weak.expired(); };
  engine::Task<HomeView*> bundle = RetryBackoff::UntilNotNull<HomeView*>(
      std::move(attempt), RetryBackoff::InteractiveMaxDelaySeconds, gone, token);
  if (!co_await bundle) co_return;

  engine::Task<> pictures = PreloadCurrentRoomImagesAsync(weak, token);
  co_await pictures;
  const auto self = weak.lock();
  // During the wait a teardown may have dropped the view, or another preload may have reported
  // ready already; in the second case raising the event again would announce a change that did not
  // happen.
  if (!self || token.IsCancellationRequested() || !self->_view || self->_isReady) co_return;
  self->SetReady(true);
}

engine::Task<> HomeController::PreloadCurrentRoomImagesAsync(std::weak_ptr<HomeController> weak,
                                                             engine::CancellationToken token) {
  const InteriorManager* manager = HomeInterior();
  const InteriorRoom* room = manager && !manager->rooms.empty() ? manager->room() : nullptr;
  const std::shared_ptr<FurnitureImagesDB> images = manager ? manager->furnitureImagesDB : nullptr;
  // With no room, no picture store or no described furniture there is nothing to warm, and the
  // caller goes straight on to report ready.
  if (!room || !images) co_return;
  std::vector<EHomeInteriorType> types;
  for (const Furniture* item : room->furnitureObjects)
    if (item && item->info) types.push_back(item->info->FurnitureType);
  if (types.empty()) co_return;

  using Done = std::shared_ptr<const void>;
  std::function<engine::Task<Done>()> attempt = [images, types]() -> engine::Task<Done> {
    // The inner lambda captures nothing and takes its data as parameters. Parameters are copied or
    // moved into the coroutine frame, while captures would live in the closure, which can be
    // destroyed before the coroutine finishes.
    return [](std::shared_ptr<FurnitureImagesDB> db, std::vector<EHomeInteriorType> kinds) -> engine::Task<Done> {
      engine::Task<bool> preload = db->PreloadAsync(std::move(kinds));
      if (co_await preload) co_return RetryBackoff::SuccessSentinel();
      engine::Log::Warning("[Home] Картинки мебели не прогрелись — держим дом закрытым и повторяем.");
      // Null marks this try as failed and asks for another; the non-null sentinel ends the
      // retries.
      co_return nullptr;
    }(images, types);
  };
  std::function<bool()> gone = [weak] { return weak.expired(); };
  engine::Task<Done> retry =
      RetryBackoff::UntilNotNull<Done>(std::move(attempt), RetryBackoff::InteractiveMaxDelaySeconds, gone, token);
  co_await retry;
}

engine::Task<HomeView*> HomeController::EnsureLoadedAsync() {
  if (_view) co_return _view.get();
  if (!_viewProvider) co_return nullptr;
  // Taken before the wait, since the controller may be gone when the coroutine resumes; from there
  // on members are reached only through self.
  const std::weak_ptr<HomeController> weak = weak_from_this();
  engine::Task<HomeView*> load = _viewProvider->GetAsync<HomeView>();
  HomeView* view = co_await load;
  const auto self = weak.lock();
  if (!self) co_return nullptr;
  // Two loads can overlap, for example a preload and a show. The one that finishes second returns
  // the view already stored and skips the setup below.
  if (self->_view) co_return self->_view.get();
  self->_view = view;
  if (!view) co_return nullptr;
  // A freshly loaded HUD starts hidden, so a preload alone does not put the home on screen;
  // ShowAsync turns it on.
  if (HomeUIView* hud = view->HomeUI()) hud->Show(false);
  co_return view;
}

engine::Task<> HomeController::ShowAsync() {
  // Cancelled before the load, so an unload scheduled by an earlier Hide does not fire during the
  // wait.
  if (_unloadScheduler) _unloadScheduler->Cancel(HomeLabel);
  const std::weak_ptr<HomeController> weak = weak_from_this();
  engine::Task<HomeView*> load = EnsureLoadedAsync();
  HomeView* view = co_await load;
  const auto self = weak.lock();
  if (!self || !view || !view->HomeUI()) co_return;
  // Init runs once per loaded view; Teardown clears the flag so that the next view gets its own
  // call.
  if (!self->_inited) {
    view->HomeUI()->Init();
    self->_inited = true;
  }
  view->HomeUI()->Show(true);
  self->_visible = true;
}

void HomeController::Hide() {
  if (!_view) return;
  // Only a change from shown to hidden schedules the unload, so a repeated Hide does not schedule
  // it again.
  const bool wasVisible = _visible;
  _visible = false;
  if (HomeUIView* hud = _view->HomeUI()) hud->Show(false);
  if (wasVisible) ScheduleTeardown();
}

void HomeController::ScheduleTeardown() {
  if (!_unloadScheduler) return;
  // The scheduled callback holds the controller weakly and does nothing once it is gone.
  const std::weak_ptr<HomeController> weak = weak_from_this();
  _unloadScheduler->Schedule(HomeLabel, UnloadDelaySeconds, [weak] {
    if (const auto self = weak.lock()) self->Teardown();
  });
}

void HomeController::Teardown() {
  if (!_view) return;
  const bool homeState = _hudState && _hudState->HudExists() && _hudState->IsState(EGameUIState::Home);
  const FurnitureWindowView* window = _view->FurnitureWindow();
  // One sign of use is enough to postpone. If the home is left at 0 s and the furniture window is
  // open at the 20 s check, the next check comes about 20 s later.
  if (homeState || IsHomeScreenVisible() || (window && window->rootIsActive())) {
    ScheduleTeardown();
    return;
  }
  if (_viewProvider) _viewProvider->Release<HomeView>();
  _view = nullptr;
  _inited = false;
  // The view is already cleared here, so a listener that reacts by calling Draw or OpenFurniture
  // gets a no-op and does not touch the released view.
  SetReady(false);
  if (InteriorManager* manager = HomeInterior()) {
    manager->InvalidateAllSprites();
    if (manager->furnitureImagesDB) manager->furnitureImagesDB->Release();
  }
  if (_remoteAssets) _remoteAssets->ReleaseGroup(HomeLabel);
  // Waits for the group to come back before the home is ready again.
  if (engine::Player::Current()) PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
  if (_purge) _purge->PurgeUnusedAssets(PurgeReason);
}

void HomeController::Draw() {
  if (HomeUIView* hud = _view ? _view->HomeUI() : nullptr) hud->Draw();
}

void HomeController::StartTutorial(std::function<void()> callback) {
  if (HomeUIView* hud = _view ? _view->HomeUI() : nullptr) hud->StartTutorial(std::move(callback));
}

void HomeController::SetInteractable(bool value) {
  if (HomeUIView* hud = _view ? _view->HomeUI() : nullptr) hud->SetInteractable(value);
}

void HomeController::ShowDrawers(bool value) {
  if (HomeUIView* hud = _view ? _view->HomeUI() : nullptr) hud->ShowDrawers(value);
}

void HomeController::OpenFurniture(const FurnitureWindowData& data) {
  if (FurnitureWindowView* window = _view ? _view->FurnitureWindow() : nullptr) window->Open(data);
}

void HomeController::DrawHomeScreen(InteriorRoom* room) {
  if (HomeScreenView* screen = _view ? _view->HomeScreen() : nullptr) screen->Draw(room);
}

void HomeController::UpdateHomeScreen(InteriorRoom* room) {
  if (HomeScreenView* screen = _view ? _view->HomeScreen() : nullptr) screen->UpdateView(room);
}

bool HomeController::IsHomeScreenVisible() const {
  const HomeScreenView* screen = _view ? _view->HomeScreen() : nullptr;
  return screen && screen->rootIsActive();
}
