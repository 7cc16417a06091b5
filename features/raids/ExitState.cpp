/*
 * Entering this state runs a fixed series of teardown and restore steps, then finishes without
 * waiting for anything. Each step is a lambda passed to Step, which logs a failure and lets the
 * next step run. DisposeOf finds the Dispose method of a controller that is held only by its
 * feature interface. Teardown comes first, and the board, the HUD and the launch screen come back
 * after it.
 */
#include "features/raids/ExitState.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/IDisposable.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidGameRoot.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidLocationController.h"
#include "startup/foundation/IScenesController.h"

namespace {

// The run's controllers are disposable singletons; their interfaces do not carry Dispose.
template <typename T>
void DisposeOf(const std::shared_ptr<T>& controller) {
  // A cast across to an unrelated interface is resolved at run time, so T must be a complete
  // polymorphic type. A null pointer or an object without IDisposable gives null here and is
  // passed over.
  if (auto* disposable = dynamic_cast<engine::IDisposable*>(controller.get())) disposable->Dispose();
}

// Every step runs even when one before it failed, so that the board always comes back.
template <typename F>
void Step(const char* what, F&& step) {
  try {
    // A throw ends only the lambda it came from. If the enemy deck's Dispose throws, the fight
    // manager's is skipped, yet the street is still cleared.
    step();
  } catch (const std::exception& e) {
    // The text completes "Cannot ...", so each step's name has to start with a verb.
    engine::Log::Error(std::string("[ExitState] Cannot ") + what + ": " + engine::ExceptionFullText(e));
  }
}

}  // namespace

ExitState::ExitState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                     std::shared_ptr<IScenesController> scenesController,
                     std::shared_ptr<IRaidLocationController> locationController,
                     std::shared_ptr<IRaidLaunchScreenController> launchScreenController,
                     std::shared_ptr<IPlayerDeckController> playerDeckController,
                     std::shared_ptr<IEnemyDeckController> enemyDeckController,
                     std::shared_ptr<IRaidFightManager> fightManager,
                     std::shared_ptr<IDromakInteractionController> dromakInteractionController,
                     std::shared_ptr<IDromakCardsViewController> dromakCardsViewController,
                     std::shared_ptr<IRaidGameRoot> gameRoot, std::shared_ptr<IRaidHud> hud)
    : BaseRaidState(std::move(lazyStateMachine)),
      _scenesController(std::move(scenesController)),
      _locationController(std::move(locationController)),
      _launchScreenController(std::move(launchScreenController)),
      _playerDeckController(std::move(playerDeckController)),
      _enemyDeckController(std::move(enemyDeckController)),
      _fightManager(std::move(fightManager)),
      _dromakInteractionController(std::move(dromakInteractionController)),
      _dromakCardsViewController(std::move(dromakCardsViewController)),
      _gameRoot(std::move(gameRoot)),
      _hud(std::move(hud)) {}

engine::Task<> ExitState::EnterAsync() {
  Step("dispose the decks and the fight", [this] {
    DisposeOf(_playerDeckController);
    DisposeOf(_enemyDeckController);
    DisposeOf(_fightManager);
  });
  Step("clear the street", [this] {
    _locationController->SetBackgroundFade(false, true);
    DisposeOf(_locationController);
    DisposeOf(_dromakInteractionController);
    DisposeOf(_dromakCardsViewController);
  });
  Step("hide the raid scene", [this] { _scenesController->SetRaidSceneInactive(); });
  // Comes after the first step, so the raid's fight manager has been asked to dispose before the
  // board gets its own back.
  Step("give the fight manager back", [this] { _gameRoot->RestoreBoardFightManager(); });
  Step("show the board", [this] {
    _gameRoot->SetMainSceneEnabled(true);
    _hud->SetState(EGameUIState::Vovurido);
  });
  Step("reopen the launch screen", [this] {
    // The task is let go rather than awaited, so entering this state does not last as long as the
    // screen takes, and the bool result is not read.
    engine::Task<bool> reopening = _launchScreenController->TryShow();
    reopening.Forget();
  });
  // Makes the function a coroutine. There is no co_await above, so the steps run in one go with no
  // suspension between them.
  co_return;
}
