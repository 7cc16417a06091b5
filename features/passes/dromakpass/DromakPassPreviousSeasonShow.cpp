#include "features/passes/dromakpass/DromakPassPreviousSeasonShow.h"

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

void DromakPassPreviousSeasonShow::Initialize() {
  if (_cts) return;
  _cts = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> run = Run(_controller, _hud.Value(), _platform.Value(), _cts->Token());
  run.Forget();
}

void DromakPassPreviousSeasonShow::Dispose() {
  if (_cts) _cts->Cancel();
}

engine::Task<> DromakPassPreviousSeasonShow::Run(std::shared_ptr<IDromakPassController> controller,
                                                 std::shared_ptr<IHudState> hud,
                                                 std::shared_ptr<IPlatformController> platform,
                                                 engine::CancellationToken token) {
  try {
    engine::Task<> onBoard = engine::WaitUntil(
        [hud, platform] {
          return hud->IsGameReady() && platform->UserDataIsReady() && hud->IsState(EGameUIState::Vovurido);
        },
        token);
    co_await onBoard;
    if (!controller->HasPreviousSeasonRewardsToShow()) co_return;
    controller->TryShowPreviousSeasonRewards();
  } catch (const engine::OperationCanceled&) {
  }
}
