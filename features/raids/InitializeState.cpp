/*
 * Runs the entry sequence of a raid as one chain of awaited steps and then hands the run to the
 * next state. EnterAsync is the outer shell: it turns the outcome of EnterRaidAsync into a state
 * change and catches what the steps throw. EnterRaidAsync holds the steps, whose order matters
 * because later ones use what earlier ones set up: the fight manager is taken over before it is
 * initialized, and the street is built before a spawn point is looked up on it. The loading screen
 * spans the slow part, from just before the street is built until after the settle pause.
 */
#include "features/raids/InitializeState.h"

#include <exception>
#include <utility>

#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Log.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidGameRoot.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidScreenController.h"
#include "fight/IFightUnloadController.h"
#include "startup/foundation/IScenesController.h"

InitializeState::InitializeState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                                 std::shared_ptr<IScenesController> scenesController,
                                 std::shared_ptr<IRaidController> raidController,
                                 std::shared_ptr<IRaidScreenController> screenController,
                                 std::shared_ptr<IRaidLocationController> locationController,
                                 std::shared_ptr<IRaidFightManager> fightManager,
                                 std::shared_ptr<IPlayerDeckController> playerDeckController,
                                 std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                                 std::shared_ptr<IFightUnloadController> fightUnloadController,
                                 std::shared_ptr<IRaidGameRoot> gameRoot, std::shared_ptr<IRaidHud> hud)
    : BaseRaidState(std::move(lazyStateMachine)),
      _scenesController(std::move(scenesController)),
      _raidController(std::move(raidController)),
      _screenController(std::move(screenController)),
      _locationController(std::move(locationController)),
      _fightManager(std::move(fightManager)),
      _playerDeckController(std::move(playerDeckController)),
      _dromakVisualProvider(std::move(dromakVisualProvider)),
      _fightUnloadController(std::move(fightUnloadController)),
      _gameRoot(std::move(gameRoot)),
      _hud(std::move(hud)) {}

engine::Task<> InitializeState::EnterAsync() {
  bool failed = false;
  try {
    engine::Task<bool> entering = EnterRaidAsync();
    const bool entered = co_await entering;
    // False means EnterRaidAsync has already moved the machine to Exit, so going on here would
    // override that with BeforeFight.
    if (!entered) co_return;
  } catch (const std::exception& e) {
    engine::Log::Error("[InitializeState] Cannot enter raid: " + engine::ExceptionFullText(e));
    failed = true;
  }
  if (failed) {
    // The street or the skins may have failed behind the loading screen; the board must not stay under it.
    HideLoadingScreen();
    StateMachine()->ChangeState(ERaidState::Exit);
    co_return;
  }
  // Stands outside the try block, so an exception from this change is not logged as a failed entry
  // and does not lead to Exit.
  StateMachine()->ChangeState(ERaidState::BeforeFight);
}

engine::Task<bool> InitializeState::EnterRaidAsync() {
  _fightUnloadController->CancelScheduledUnload();
  _gameRoot->SetMainSceneEnabled(false);
  engine::Task<> activation = _scenesController->SetRaidSceneActive();
  co_await activation;
  // Checked before the loading screen is opened, so this abort has no loading screen to close.
  if (!_gameRoot->UseRaidFightManager()) {
    engine::Log::Error(
        "[InitializeState] Cannot enter raid: raid scene/FightManager unavailable (offline?). Aborting to safe state.");
    StateMachine()->ChangeState(ERaidState::Exit);
    co_return false;
  }
  _fightManager->Initialize();
  _screenController->CloseScreen(ERaidScreenType::LaunchScreen);
  ShowLoadingScreen();
  _hud->SetState(EGameUIState::None);
  engine::Task<> location = CreateLocationsAsync();
  co_await location;
  // Skins start loading only once the street is complete; the two loads do not overlap.
  engine::Task<> skins = _dromakVisualProvider->PreloadNeededSkinsAsync();
  co_await skins;
  InitializeControllers();
  InitializeSpawnPosition();
  co_await engine::Delay(kSettleSeconds);
  HideLoadingScreen();
  // Comes last, so the raid's fight does not tick with the frame while the street, skins, deck and
  // focus are still being prepared.
  _gameRoot->SetRaidGameMode();
  co_return true;
}

void InitializeState::ShowLoadingScreen() { _screenController->ShowScreen(ERaidScreenType::Loading); }

void InitializeState::HideLoadingScreen() { _screenController->CloseScreen(ERaidScreenType::Loading); }

engine::Task<> InitializeState::CreateLocationsAsync() {
  engine::Task<> build = _locationController->InitializeAsync(_raidController->LocationId());
  co_await build;
}

void InitializeState::InitializeControllers() { _playerDeckController->CreateDeck(); }

// Moves the focus twice: first to the fight manager's position, then to the spawn found ahead of
// it. With the root at x = 10 and a spawn at x = 40, the focus goes to 10 and then 40; with no
// spawn ahead it goes to 10 and then back to 0.
void InitializeState::InitializeSpawnPosition() {
  const engine::Ref<engine::Transform> root = _fightManager->FightManagerTransform();
  // Without a root transform the search starts from the world origin.
  const engine::Vector3 start = root ? root->position() : engine::Vector3{};
  _locationController->UpdateFocusPoint(start);
  // A street without a spawn ahead answers the origin; the focus goes there all the same.
  engine::Vector3 spawn;
  _locationController->TryGetNextSpawnPosition(start, spawn);
  _locationController->UpdateFocusPoint(spawn);
}
