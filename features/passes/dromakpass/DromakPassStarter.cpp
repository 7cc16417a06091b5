/*
 * Starts the pass in the background once the game and the user data are ready, then shows rewards
 * left from the previous season when the HUD reaches the needed state. Disposing cancels either
 * wait, which ends the run quietly.
 */
#include "features/passes/dromakpass/DromakPassStarter.h"

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

void DromakPassStarter::Initialize() {
  // Dispose cancels the source but keeps it, so Initialize cannot start a second run even
  // afterwards.
  if (_cts) return;
  _cts = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> run = Run(_controller, _hud.Value(), _platform.Value(), _cts->Token());
  run.Forget();
}

void DromakPassStarter::Dispose() {
  if (_cts) _cts->Cancel();
}

// Shared pointers taken by value keep these services alive while the coroutine is suspended.
engine::Task<> DromakPassStarter::Run(std::shared_ptr<IDromakPassController> controller, std::shared_ptr<IHudState> hud,
                                      std::shared_ptr<IPlatformController> platform, engine::CancellationToken token) {
  try {
    engine::Task<> ready = engine::WaitUntil(
        [hud, platform] { return hud->IsGameReady() && platform->UserDataIsReady(); }, token);
    co_await ready;
    controller->Initialize();
    if (!controller->HasPreviousSeasonRewardsToShow()) co_return;
    engine::Task<> onBoard = engine::WaitUntil([hud] { return hud->IsState(EGameUIState::Vovurido); }, token);
    co_await onBoard;
    controller->TryShowPreviousSeasonRewards();
  } catch (const engine::OperationCanceled&) {
  }
}
