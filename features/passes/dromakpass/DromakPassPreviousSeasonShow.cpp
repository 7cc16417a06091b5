/*
 * Waits until the board is on screen and then has the controller show the old season's pending
 * rewards. Both the start and the controller's event lead to Start, which lets one wait run at a
 * time.
 */
#include "features/passes/dromakpass/DromakPassPreviousSeasonShow.h"

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

void DromakPassPreviousSeasonShow::Initialize() {
  if (_cts) return;
  _cts = std::make_unique<engine::CancellationTokenSource>();
  _available = _controller->OnPreviousSeasonRewardsBecameAvailable().Subscribe([this] { Start(); });
  Start();
}

void DromakPassPreviousSeasonShow::Start() {
  // After Dispose the cancelled source stays in place, so neither a late event nor another
  // Initialize starts a wait.
  if (*_running || !_cts || _cts->IsCancellationRequested()) return;
  *_running = true;
  engine::Task<> run = Run(_controller, _hud.Value(), _platform.Value(), _running, _cts->Token());
  run.Forget();
}

void DromakPassPreviousSeasonShow::Dispose() {
  if (_available) _controller->OnPreviousSeasonRewardsBecameAvailable().Unsubscribe(_available);
  _available = 0;
  if (_cts) _cts->Cancel();
}

// Static and given shared copies, so a wait that outlives the object does not touch its members.
engine::Task<> DromakPassPreviousSeasonShow::Run(std::shared_ptr<IDromakPassController> controller,
                                                 std::shared_ptr<IHudState> hud,
                                                 std::shared_ptr<IPlatformController> platform,
                                                 std::shared_ptr<bool> running, engine::CancellationToken token) {
  try {
    engine::Task<> onBoard = engine::WaitUntil(
        [hud, platform] {
          return hud->IsGameReady() && platform->UserDataIsReady() && hud->IsState(EGameUIState::Vovurido);
        },
        token);
    co_await onBoard;
    *running = false;
    // The flag is already down here, so an event raised during the show can start a new wait.
    if (controller->HasPreviousSeasonRewardsToShow()) controller->TryShowPreviousSeasonRewards();
  } catch (const engine::OperationCanceled&) {
    *running = false;
  }
}
