/*
 * Delays a controller's subscription until the game is ready. Initialize starts a coroutine that
 * shares the State block with the controller; its owner pointer, cleared by Dispose and the
 * destructor, tells the coroutine whether the controller may still be used.
 */
#include "platform/AbstractEventController.h"

#include <utility>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/IGameLoadState.h"

AbstractEventController::AbstractEventController(std::shared_ptr<IAnalyticsEventDispatcher> analyticsEventDispatcher,
                                                 std::shared_ptr<IGameLoadState> gameLoadState)
    : AnalyticsEventDispatcher(std::move(analyticsEventDispatcher)), _gameLoadState(std::move(gameLoadState)) {
  _state->owner = this;
}

// The derived part is already gone here, so UnsubscribeFromEvents can't be called; handlers are
// removed only if Dispose ran earlier.
AbstractEventController::~AbstractEventController() { _state->owner = nullptr; }

void AbstractEventController::Initialize() {
  // The flag is never reset, so a second call does nothing, even after Dispose.
  if (_state->started) return;
  _state->started = true;
  DelayedInitialize(_state, _gameLoadState).Forget();
}

void AbstractEventController::Dispose() {
  if (_state->subscribed) UnsubscribeFromEvents();
  _state->subscribed = false;
  // A wait still running ends without subscribing.
  _state->owner = nullptr;
}

engine::Task<> AbstractEventController::DelayedInitialize(std::shared_ptr<State> state,
                                                          std::shared_ptr<IGameLoadState> gameLoadState) {
  if (!gameLoadState || !gameLoadState->IsGameReady()) {
    // Built outside the co_await expression: GCC 12 mishandles capturing lambdas created inside one.
    engine::Wait loaded = engine::WaitUntil(
        [state, gameLoadState] { return !state->owner || !gameLoadState || gameLoadState->IsGameReady(); });
    co_await loaded;
  }
  // Also reached when the wait ended because the owner was cleared.
  if (!state->owner || !gameLoadState) co_return;
  state->owner->SubscribeToEvents();
  state->subscribed = true;
}
