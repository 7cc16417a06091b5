/*
 * Declares the raid state whose work is all done on entry: EnterAsync uses the injected
 * controllers once, in order, and the class keeps no progress of its own. The container builds it
 * from the Inject list and exposes it as a raid state and as a disposable.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/BaseRaidState.h"

// Forward declarations are enough for the shared_ptr members and parameters. The source file
// includes the full headers, which its calls and dynamic casts need.
class IDromakCardsViewController;
class IDromakInteractionController;
class IEnemyDeckController;
class IPlayerDeckController;
class IRaidFightManager;
class IRaidGameRoot;
class IRaidHud;
class IRaidLaunchScreenController;
class IRaidLocationController;
class IScenesController;

// Leaves a raid at once: the run's controllers torn down, the raid scene hidden (its unload scheduled), the
// board, its fight manager and the HUD given back, and the launch screen asked to open again. Only a new
// start leaves this state.
class ExitState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRaidStateMachine>, IScenesController, IRaidLocationController,
                                  IRaidLaunchScreenController, IPlayerDeckController, IEnemyDeckController,
                                  IRaidFightManager, IDromakInteractionController, IDromakCardsViewController,
                                  IRaidGameRoot, IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  // The parameters follow the order of the Inject list, so a new dependency goes into the same
  // position in both. The lazy state machine goes on to the base class.
  ExitState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine, std::shared_ptr<IScenesController> scenesController,
            std::shared_ptr<IRaidLocationController> locationController,
            std::shared_ptr<IRaidLaunchScreenController> launchScreenController,
            std::shared_ptr<IPlayerDeckController> playerDeckController,
            std::shared_ptr<IEnemyDeckController> enemyDeckController,
            std::shared_ptr<IRaidFightManager> fightManager,
            std::shared_ptr<IDromakInteractionController> dromakInteractionController,
            std::shared_ptr<IDromakCardsViewController> dromakCardsViewController,
            std::shared_ptr<IRaidGameRoot> gameRoot, std::shared_ptr<IRaidHud> hud);

  ERaidState StateType() const override { return ERaidState::Exit; }

 protected:
  engine::Task<> EnterAsync() override;

 private:
  // Ownership is shared, so disposing a controller on entry does not destroy it, and these
  // pointers stay set afterwards.
  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<IRaidLocationController> _locationController;
  std::shared_ptr<IRaidLaunchScreenController> _launchScreenController;
  std::shared_ptr<IPlayerDeckController> _playerDeckController;
  std::shared_ptr<IEnemyDeckController> _enemyDeckController;
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IDromakInteractionController> _dromakInteractionController;
  std::shared_ptr<IDromakCardsViewController> _dromakCardsViewController;
  std::shared_ptr<IRaidGameRoot> _gameRoot;
  std::shared_ptr<IRaidHud> _hud;
};
