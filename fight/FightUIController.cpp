/*
 * Loads, shows and gives back the fight screen through coroutines that share one State by shared
 * pointer. Preloading and showing both go through EnsureLoadedAsync, which keeps a single view, so
 * either may finish first. After a wait the flows look at the flags again, because Hide, Teardown
 * or the destructor may have run meanwhile.
 */
#include "fight/FightUIController.h"

#include <functional>
#include <utility>

#include "content/IDistrictContentContext.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightUIView.h"
#include "ui/IViewProvider.h"

FightUIController::FightUIController(std::shared_ptr<IViewProvider> viewProvider,
                                     std::shared_ptr<IRemoteAssetsManager> assets,
                                     std::shared_ptr<IDistrictContentContext> game) {
  _state->viewProvider = std::move(viewProvider);
  _state->assets = std::move(assets);
  _state->game = std::move(game);
}

// Flows still waiting hold the state by themselves; this flag is how they learn that they should
// end.
FightUIController::~FightUIController() { _state->disposed = true; }

void FightUIController::Initialize() { PreloadAsync(_state).Forget(); }

void FightUIController::SetReady(State& state, bool ready) {
  state.isReady = ready;
  state.onReadyChanged.Raise();
}

engine::Task<> FightUIController::PreloadAsync(std::shared_ptr<State> state) {
  std::function<bool()> gameReady = [state] {
    // Disposal also ends this wait, otherwise a flow would linger for a game that does not become
    // ready.
    return state->disposed || (state->game && state->game->IsGameReady());
  };
  co_await engine::WaitUntil(gameReady);
  if (state->disposed) co_return;
  if (state->assets) {
    engine::Task<> group = state->assets->WaitForGroupAsync(FightLabel);
    co_await group;
    if (state->disposed) co_return;
  }
  std::function<engine::Task<FightUIView*>()> attempt = [state] { return EnsureLoadedAsync(state); };
  std::function<bool()> disposed = [state] { return state->disposed; };
  engine::Task<FightUIView*> load =
      RetryBackoff::UntilNotNull<FightUIView*>(std::move(attempt), MaxRetryDelaySeconds, std::move(disposed));
  FightUIView* view = co_await load;
  if (state->disposed || !view) co_return;
  SetReady(*state, true);
}

// Returns the held view, or asks the provider for it. Null means it could not be had; the preload
// treats that as a reason to retry, ShowAsync logs it and gives up.
engine::Task<FightUIView*> FightUIController::EnsureLoadedAsync(std::shared_ptr<State> state) {
  if (state->view) co_return state->view.get();
  if (!state->viewProvider) {
    engine::Log::Error("[FightUIController] No view provider, so there is no fight screen.");
    co_return nullptr;
  }
  engine::Task<FightUIView*> get = state->viewProvider->GetAsync<FightUIView>();
  FightUIView* view = co_await get;
  if (!view) co_return nullptr;
  // A load that overlapped another keeps the screen the first one brought.
  if (state->view) co_return state->view.get();
  state->view = engine::Ref<FightUIView>(view);
  // Loaded screens stay hidden until shown.
  if (!state->showRequested) view->gameObject().SetActive(false);
  co_return view;
}

void FightUIController::Show() {
  _state->showRequested = true;
  ShowAsync(_state).Forget();
}

engine::Task<> FightUIController::ShowAsync(std::shared_ptr<State> state) {
  // Read before the wait below, since afterwards the view is set in either case.
  const bool wasLoaded = static_cast<bool>(state->view);
  engine::Task<FightUIView*> ensure = EnsureLoadedAsync(state);
  FightUIView* view = co_await ensure;
  if (!view) {
    engine::Log::Error("[FightUIController] The fight screen could not be loaded.");
    co_return;
  }
  // Hide may have come during the load, or Teardown may have dropped this view, so the outcome is
  // checked against the present state before anything is shown.
  if (!state->showRequested || state->view.get() != view) {
    if (!state->showRequested) view->gameObject().SetActive(false);
    co_return;
  }
  if (!state->inited) {
    view->Init();
    state->inited = true;
  }
  view->gameObject().SetActive(true);
  // The fight manager drew nothing while the screen was on its way.
  const FightManager* manager = FightManager::inst.get();
  if (!wasLoaded && manager && !manager->hasInitFighters && !manager->hasFinished)
    view->Draw(manager->fightData.mobData);
}

void FightUIController::Hide() {
  _state->showRequested = false;
  if (_state->view) _state->view->gameObject().SetActive(false);
}

// Does nothing without a view or while it is visible. The view and its set-up mark are dropped
// together, so the next screen gets its own Init.
void FightUIController::Teardown() {
  if (!_state->view || _state->view->gameObject().activeSelf()) return;
  _state->view = engine::Ref<FightUIView>();
  _state->inited = false;
  SetReady(*_state, false);
  if (_state->viewProvider) _state->viewProvider->Release<FightUIView>();
  PreloadAsync(_state).Forget();
}
