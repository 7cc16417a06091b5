#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/BaseRaidState.h"

class IDromakVisualProvider;
class IFightUnloadController;
class IPlayerDeckController;
class IRaidController;
class IRaidFightManager;
class IRaidGameRoot;
class IRaidHud;
class IRaidLocationController;
class IRaidScreenController;
class IScenesController;

// Enters a raid: the board hidden, the raid scene shown with its fight manager in the game root's hands, the
// street built for the saved raid, the skins and the deck ready, the focus on the first spawn, then the stage
// preparation. A step that fails inside a collaborator ends the entry in Exit, which gives the board back.
class InitializeState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRaidStateMachine>, IScenesController, IRaidController,
                                  IRaidScreenController, IRaidLocationController, IRaidFightManager,
                                  IPlayerDeckController, IDromakVisualProvider, IFightUnloadController, IRaidGameRoot,
                                  IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  // The pause between a ready street and the stage preparation, in seconds of game time.
  static constexpr float kSettleSeconds = 0.5f;

  InitializeState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                  std::shared_ptr<IScenesController> scenesController, std::shared_ptr<IRaidController> raidController,
                  std::shared_ptr<IRaidScreenController> screenController,
                  std::shared_ptr<IRaidLocationController> locationController,
                  std::shared_ptr<IRaidFightManager> fightManager,
                  std::shared_ptr<IPlayerDeckController> playerDeckController,
                  std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                  std::shared_ptr<IFightUnloadController> fightUnloadController,
                  std::shared_ptr<IRaidGameRoot> gameRoot, std::shared_ptr<IRaidHud> hud);

  ERaidState StateType() const override { return ERaidState::Initialize; }

 protected:
  engine::Task<> EnterAsync() override;

 private:
  // True once the run may go on to the stage preparation; false when it was sent to Exit.
  engine::Task<bool> EnterRaidAsync();
  void ShowLoadingScreen();
  void HideLoadingScreen();
  engine::Task<> CreateLocationsAsync();
  void InitializeControllers();
  void InitializeSpawnPosition();

  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidScreenController> _screenController;
  std::shared_ptr<IRaidLocationController> _locationController;
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IPlayerDeckController> _playerDeckController;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IFightUnloadController> _fightUnloadController;
  std::shared_ptr<IRaidGameRoot> _gameRoot;
  std::shared_ptr<IRaidHud> _hud;
};
