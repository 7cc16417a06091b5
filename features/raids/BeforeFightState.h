/*
 * Declares the raid state that covers the time between arriving at a stage and starting its fight.
 * EnterAsync runs the preparation as a coroutine, while Exit and Dispose undo the subscriptions at
 * once. Between them, events from the screen, the unit health and the perks arrive at the private
 * handlers, which either change the raid state or schedule a new preparation of the fight. The
 * object keeps almost no data of its own: the progress lives in the shared storage and
 * controllers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/playevents/EFightResult.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/BaseRaidState.h"

// Forward declarations are enough here because the members are shared pointers; the source file
// includes the full interfaces.
class IBeforeFightScreenController;
class IDromakCardsViewController;
class IDromakInteractionController;
class IDromakVisualProvider;
class IEnemyDeckController;
class IFightUIController;
class IPerksController;
class IPerksSelectionScreenController;
class IPlayerDeckController;
class IRaidActionButtonsController;
class IRaidController;
class IRaidFightHudView;
class IRaidFightManager;
class IRaidLocationController;
class IRaidPlayerHealthController;
class IRaidScreenController;
class IRaidStorage;
class IRaidTooltipController;

// Prepares a stage: the before-fight screen (quick after a won stage, else edit), the squad's cards and taps,
// the side buttons, the fight of the stage, and the perk choices still owed. While it lasts every health,
// revive or perk change prepares the fight again, once per frame.
class BeforeFightState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<
      engine::di::Lazy<IRaidStateMachine>, IRaidStorage, IBeforeFightScreenController, IRaidFightManager,
      IDromakInteractionController, IPerksController, IPerksSelectionScreenController, IRaidTooltipController,
      IRaidActionButtonsController, IDromakCardsViewController, IRaidPlayerHealthController, IRaidLocationController,
      IRaidController, IFightUIController, IEnemyDeckController, IPlayerDeckController, IDromakVisualProvider,
      IRaidScreenController, IRaidFightHudView>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  // The parameters follow the order of the Inject list, so a dependency has to be added or moved
  // in both places, and in the source file as well.
  BeforeFightState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine, std::shared_ptr<IRaidStorage> raidStorage,
                   std::shared_ptr<IBeforeFightScreenController> beforeFightScreenController,
                   std::shared_ptr<IRaidFightManager> fightManager,
                   std::shared_ptr<IDromakInteractionController> dromakInteractionController,
                   std::shared_ptr<IPerksController> perksController,
                   std::shared_ptr<IPerksSelectionScreenController> perksSelectionScreenController,
                   std::shared_ptr<IRaidTooltipController> raidTooltipController,
                   std::shared_ptr<IRaidActionButtonsController> actionButtonsController,
                   std::shared_ptr<IDromakCardsViewController> cardsViewController,
                   std::shared_ptr<IRaidPlayerHealthController> healthController,
                   std::shared_ptr<IRaidLocationController> raidLocationController,
                   std::shared_ptr<IRaidController> raidController,
                   std::shared_ptr<IFightUIController> fightUIController,
                   std::shared_ptr<IEnemyDeckController> enemyDeckController,
                   std::shared_ptr<IPlayerDeckController> playerDeckController,
                   std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                   std::shared_ptr<IRaidScreenController> screenController,
                   std::shared_ptr<IRaidFightHudView> fightHudView);
  ~BeforeFightState() override;

  // EnterAsync compares this value with the machine's current state to tell whether a late failure
  // still concerns this state.
  ERaidState StateType() const override { return ERaidState::BeforeFight; }
  // Synchronous: nothing of the stage preparation outlives the state.
  void Exit() override;
  // Only drops the subscriptions; unlike Exit it neither deactivates the controllers nor hides the
  // screen.
  void Dispose() override;

 protected:
  // Handles its own failures: an exception from the preparation becomes a change to the Exit state
  // instead of leaving the coroutine.
  engine::Task<> EnterAsync() override;

 private:
  // The steps run strictly in sequence, and an exception in one skips the rest.
  engine::Task<> PrepareStageAsync();
  engine::Task<> PreloadStageFighterSkinsAsync();
  engine::Task<> CheckUnclaimedPerksAsync();
  // Started without being awaited, and only by CollectReinitializeCalls, which makes sure that one
  // run at most is pending.
  engine::Task<> ReInitializeAtPostLateUpdate();
  void ShowSwapTooltip();
  // Prepares the fight at once. Event handlers go through CollectReinitializeCalls instead, so
  // that several changes in a frame cost one preparation.
  void ReInitializeFightManager();
  void CollectReinitializeCalls();
  void Subscribe();
  // Called from Exit, Dispose and the destructor, so it has to work when nothing is subscribed.
  void Unsubscribe();

  void OnPlayerFightEnter();
  void OnPlayerExit();
  // The one player event here that stays in this state: it switches the open screen to edit mode.
  void OnPlayerEdit();
  void OnVictorySet();
  void OnDefeatSet();
  // Shared by the two handlers above; it stores the result and then takes the normal way into the
  // fight.
  void SetFightResult(EFightResult result);

  // Holds what has to last beyond one visit: the number of owed perk choices and whether the swap
  // tooltip was shown.
  std::shared_ptr<IRaidStorage> _raidStorage;
  std::shared_ptr<IBeforeFightScreenController> _beforeFightScreenController;
  // Its fight data can be null. The last result is read from it on entry, and a result set from
  // the screen is written to it.
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IDromakInteractionController> _dromakInteractionController;
  std::shared_ptr<IPerksController> _perksController;
  std::shared_ptr<IPerksSelectionScreenController> _perksSelectionScreenController;
  std::shared_ptr<IRaidTooltipController> _raidTooltipController;
  std::shared_ptr<IRaidActionButtonsController> _actionButtonsController;
  std::shared_ptr<IDromakCardsViewController> _cardsViewController;
  std::shared_ptr<IRaidPlayerHealthController> _healthController;
  std::shared_ptr<IRaidLocationController> _raidLocationController;
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IFightUIController> _fightUIController;
  // Asked here only for the enemy gang whose skins are preloaded.
  std::shared_ptr<IEnemyDeckController> _enemyDeckController;
  std::shared_ptr<IPlayerDeckController> _playerDeckController;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  // Used only to show and close the loading screen around a preload that takes time.
  std::shared_ptr<IRaidScreenController> _screenController;
  std::shared_ptr<IRaidFightHudView> _fightHudView;
  // A fight re-preparation is already scheduled for this frame.
  bool _isReinitializingWaiting = false;
};
