/*
 * Loads the granny window once the game is ready and then answers both granny places from the kept
 * window. The constructor starts the first load; a request that finds no window starts another
 * unless one is running, and returns empty at once instead of waiting. The load works on a shared
 * LoadState rather than on the provider itself.
 */
#include "hud/placeholders/GrannyPlaceHolderDataProvider.h"

#include <exception>
#include <utility>

#include "board/Game.h"
#include "board/granny/GrannyWindow.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/IViewProvider.h"

GrannyPlaceHolderDataProvider::GrannyPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {
  StartLoad();
}

// Tells a load still running to drop its result; the state it writes to stays alive through its
// own shared pointer.
GrannyPlaceHolderDataProvider::~GrannyPlaceHolderDataProvider() { _cts.Cancel(); }

const std::vector<EPlaceHolder>& GrannyPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::CloseGranny, EPlaceHolder::GrannyDice};
  return targets;
}

std::optional<PlaceHolder> GrannyPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> GrannyPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                         const std::string&) {
  if (GrannyWindow* window = _state->window.get()) return window->GetCloseTutorialFocusTarget(place);
  StartLoad();
  return std::nullopt;
}

void GrannyPlaceHolderDataProvider::StartLoad() {
  if (_state->loading || !_viewProvider) return;
  // The static coroutine gets copies of the pointers and a token, not this, because it runs on
  // unattended after Forget.
  engine::Task<> load = LoadAsync(_state, _viewProvider, _cts.Token());
  load.Forget();
}

engine::Task<> GrannyPlaceHolderDataProvider::LoadAsync(std::shared_ptr<LoadState> state,
                                                        std::shared_ptr<IViewProvider> viewProvider,
                                                        engine::CancellationToken token) {
  state->loading = true;
  // The flag is cleared on every way out, an error included, so that a later request loads again.
  try {
    engine::Wait ready = engine::WaitUntil(
        [] {
          const Game* game = Game::inst.get();
          return game && game->IsReady();
        },
        token);
    // An OperationCanceled thrown from here lands in the empty catch below, so it ends the load
    // without an error log.
    co_await ready;
    engine::Task<GrannyWindow*> load = viewProvider->GetAsync<GrannyWindow>();
    GrannyWindow* window = co_await load;
    // After cancellation the window is discarded, but the flag is still cleared below.
    if (!token.IsCancellationRequested()) state->window = window;
  } catch (const engine::OperationCanceled&) {
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[GrannyPlaceHolderDataProvider] The granny window did not load: ") + error.what());
  }
  state->loading = false;
}
