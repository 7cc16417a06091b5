/*
 * Runs the stage preparation of a raid from entry to exit. Entry waits for the fight UI, preloads
 * fighter skins, opens the screen in the mode that fits the last result, subscribes, prepares the
 * fight and then offers the perks still owed. From the subscription on, health, revive and perk
 * changes are gathered into one new preparation per frame. Player events end in a state change,
 * apart from the edit request, which only switches the screen's mode. An exception during entry is
 * logged and leads to the raid's exit if this state is still current.
 */
#include "features/raids/BeforeFightState.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/DromakCard.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IBeforeFightScreenController.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidActionButtonsController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/IRaidTooltipController.h"
#include "fight/FightData.h"
#include "fight/IFightUIController.h"

// Only stores the dependencies. Event handlers are attached later, in PrepareStageAsync, so that
// they work only while a stage is being prepared.
BeforeFightState::BeforeFightState(
    engine::di::Lazy<IRaidStateMachine> lazyStateMachine, std::shared_ptr<IRaidStorage> raidStorage,
    std::shared_ptr<IBeforeFightScreenController> beforeFightScreenController,
    std::shared_ptr<IRaidFightManager> fightManager,
    std::shared_ptr<IDromakInteractionController> dromakInteractionController,
    std::shared_ptr<IPerksController> perksController,
    std::shared_ptr<IPerksSelectionScreenController> perksSelectionScreenController,
    std::shared_ptr<IRaidTooltipController> raidTooltipController,
    std::shared_ptr<IRaidActionButtonsController> actionButtonsController,
    std::shared_ptr<IDromakCardsViewController> cardsViewController,
    std::shared_ptr<IRaidPlayerHealthController> healthController,
    std::shared_ptr<IRaidLocationController> raidLocationController, std::shared_ptr<IRaidController> raidController,
    std::shared_ptr<IFightUIController> fightUIController, std::shared_ptr<IEnemyDeckController> enemyDeckController,
    std::shared_ptr<IPlayerDeckController> playerDeckController,
    std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
    std::shared_ptr<IRaidScreenController> screenController, std::shared_ptr<IRaidFightHudView> fightHudView)
    : BaseRaidState(std::move(lazyStateMachine)),
      _raidStorage(std::move(raidStorage)),
      _beforeFightScreenController(std::move(beforeFightScreenController)),
      _fightManager(std::move(fightManager)),
      _dromakInteractionController(std::move(dromakInteractionController)),
      _perksController(std::move(perksController)),
      _perksSelectionScreenController(std::move(perksSelectionScreenController)),
      _raidTooltipController(std::move(raidTooltipController)),
      _actionButtonsController(std::move(actionButtonsController)),
      _cardsViewController(std::move(cardsViewController)),
      _healthController(std::move(healthController)),
      _raidLocationController(std::move(raidLocationController)),
      _raidController(std::move(raidController)),
      _fightUIController(std::move(fightUIController)),
      _enemyDeckController(std::move(enemyDeckController)),
      _playerDeckController(std::move(playerDeckController)),
      _dromakVisualProvider(std::move(dromakVisualProvider)),
      _screenController(std::move(screenController)),
      _fightHudView(std::move(fightHudView)) {}

// The handlers are registered under this pointer and would be called on a destroyed object if they
// stayed. Exit and Dispose may have removed them already, so Unsubscribe has to tolerate repeated
// calls.
BeforeFightState::~BeforeFightState() { Unsubscribe(); }

// Wraps the whole preparation, perk choices included, so an exception from any awaited step
// arrives here. The message is kept outside the handlers, and its presence marks the failure.
engine::Task<> BeforeFightState::EnterAsync() {
  std::optional<std::string> failure;
  try {
    engine::Task<> preparing = PrepareStageAsync();
    co_await preparing;
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown error";
  }
  if (!failure) co_return;
  // Every run has to stay on the state graph: a stage that cannot be prepared ends the raid, which gives the
  // screen back to the board. A failure after the state was left changes nothing.
  engine::Log::Error("[BeforeFightState] The stage could not be prepared: " + *failure);
  // For example, if the player has already moved on to Fight when a perk offer throws, the error
  // is logged and the fight goes on.
  if (StateMachine()->CurrentState() == StateType()) StateMachine()->ChangeState(ERaidState::Exit);
}

engine::Task<> BeforeFightState::PrepareStageAsync() {
  // A flag left set from an earlier visit would make CollectReinitializeCalls ignore the changes
  // of this one.
  _isReinitializingWaiting = false;
  if (!_fightUIController->IsReady()) {
    // The predicate holds its own shared pointer, so polling does not go through this state
    // object.
    std::shared_ptr<IFightUIController> fightUI = _fightUIController;
    engine::Task<> ready = engine::WaitUntil([fightUI] { return fightUI->IsReady(); });
    co_await ready;
  }
  // Awaited before the screen opens, so the cards and the enemy gang are not shown ahead of their
  // skins.
  engine::Task<> preloading = PreloadStageFighterSkinsAsync();
  co_await preloading;

  _beforeFightScreenController->Show();
  // The fight held from the last stage tells how the squad comes here: a won stage keeps it (quick mode),
  // a first entry or a lost stage lets the player arrange it.
  const FightData* previous = _fightManager->GetFightData();
  // The pointer is null when no fight is held yet, which counts as a first entry. The result has
  // to be read before ReInitializeFightManager below prepares the fight data for the coming stage.
  if (previous && previous->result == EFightResult::Victory) {
    _beforeFightScreenController->SetQuickMode();
    ShowSwapTooltip();
  } else {
    _beforeFightScreenController->SetEditMode();
  }
  // From here on changes schedule a new preparation, so those raised during the activations below
  // are not lost.
  Subscribe();
  _raidLocationController->SetBackgroundFade(true, false);
  _cardsViewController->Activate();
  _dromakInteractionController->Activate();
  _actionButtonsController->Activate();
  // Called directly, not through the deferred path, so the fight data is prepared before the first
  // perk offer waits for the player.
  ReInitializeFightManager();
  engine::Task<> offering = CheckUnclaimedPerksAsync();
  co_await offering;
  // Runs after the offers have ended, also when they end early, so the buttons reflect the perks
  // just taken.
  _actionButtonsController->UpdateAllButtons();
}

// Loads the skins of all the player's available cards, not only the selected ones, as the squad
// can still be changed on the screen. The enemy gang is added if it can be created; without it
// only the player's cards are preloaded.
engine::Task<> BeforeFightState::PreloadStageFighterSkinsAsync() {
  std::vector<std::shared_ptr<const DromakCard>> cards;
  for (const DromakCard& card : _playerDeckController->GetAllAvailableCards())
    cards.push_back(std::make_shared<const DromakCard>(card));
  // EnemyDeckController caches the gang, so a later request for the same stage and difficulty gets
  // the mobsters whose skins are loaded here.
  if (const std::optional<MobData> gang = _enemyDeckController->CreateMobDataForCurrentStage())
    for (const DromakCard& card : gang->mobsters) cards.push_back(std::make_shared<const DromakCard>(card));

  engine::Task<> preload = _dromakVisualProvider->PreloadFighterSkinsAsync(std::move(cards));
  // With nothing left to wait for, the loading screen is skipped and does not flash up. The task
  // is still awaited so that a failure stored in it is thrown to the caller.
  if (preload.IsCompleted()) {
    co_await preload;
    co_return;
  }
  _screenController->ShowScreen(ERaidScreenType::Loading);
  // The exception is held back until the loading screen is closed, then passed on to EnterAsync.
  // Without this a failed preload would leave the loading screen open.
  std::exception_ptr error;
  try {
    co_await preload;
  } catch (...) {
    error = std::current_exception();
  }
  _screenController->CloseScreen(ERaidScreenType::Loading);
  if (error) std::rethrow_exception(error);
}

// Shown once: the flag lives in the raid storage, not in this state, so later won stages skip the
// tooltip.
void BeforeFightState::ShowSwapTooltip() {
  if (_raidStorage->IsSwapTooltipShown()) return;
  _raidTooltipController->ShowDromaksSwapTooltip();
  _raidStorage->SetIsSwapTooltipShown(true);
}

// Works off the owed choices one at a time, reading the count from storage on every pass. With 2
// owed, the first choice lowers the count to 1, the second to 0, and the loop ends.
engine::Task<> BeforeFightState::CheckUnclaimedPerksAsync() {
  // A choice made owed after a won stage (the count goes up before the choice) is offered again here, also
  // after an app restart.
  while (_raidStorage->PerksUnclaimedCount() > 0) {
    std::vector<PerkStack> perks;
    // With no perks to offer, the method ends with the count unchanged, so the choices stay owed
    // for a later entry.
    if (!_perksController->TryGetSelectablePerks(perks, _perksSelectionScreenController->PerksCount())) co_return;
    QA_TRACE(QaTraceRaid::RaidPerkOffer("unclaimed", perks, _raidStorage->PerksUnclaimedCount()));
    engine::Task<std::optional<PerkInfo>> choosing = _perksSelectionScreenController->WaitForSelection(perks);
    const std::optional<PerkInfo> chosen = co_await choosing;
    // An ended selection without a perk also leaves the count as it was. Returning here keeps the
    // loop from offering the same choice over and over.
    if (!chosen) {
      engine::Log::Error("[BeforeFightState] No unclaimed perk selected!");
      co_return;
    }
    // The perk is added before the count goes down, so an exception from AddPerk leaves the choice
    // owed.
    _perksController->AddPerk(chosen->Type, chosen->Rarity, 1);
    _raidStorage->SetPerksUnclaimedCount(_raidStorage->PerksUnclaimedCount() - 1);
    // Traces the count after the decrease: a choice offered with 2 owed is traced here with 1.
    QA_TRACE(QaTraceRaid::RaidPerkChoose("unclaimed", &*chosen, _raidStorage->PerksUnclaimedCount()));
    // Lets the current frame finish before the next selection opens.
    co_await engine::EndOfFrame();
  }
}

// The order matters: the fight data is prepared first, then the HUD reads it, and Refresh finally
// brings the selection in line with the units' health.
void BeforeFightState::ReInitializeFightManager() {
  _raidController->PrepareFightData();
  _fightHudView->UpdatePlayerData();
  _dromakInteractionController->Refresh();
}

// Merges the changes of one frame. If three units lose health and a perk is added before
// PostLateUpdate, the first call schedules the task and the other three return at the flag.
void BeforeFightState::CollectReinitializeCalls() {
  if (_isReinitializingWaiting) return;
  _isReinitializingWaiting = true;
  engine::Task<> deferred = ReInitializeAtPostLateUpdate();
  deferred.Forget();
}

// Waits until the frame's updates are over, so one preparation covers all the changes gathered so
// far. A change raised by the preparation itself finds the flag down and schedules another pass.
engine::Task<> BeforeFightState::ReInitializeAtPostLateUpdate() {
  co_await engine::PostLateUpdate();
  // The flag drops even when the preparation fails, so later changes prepare the fight again.
  _isReinitializingWaiting = false;
  ReInitializeFightManager();
}

// Each subscription needs its counterpart in Unsubscribe, as an event missing there would go on
// calling this state after it was left. Entering twice without Exit would register the handlers
// twice.
void BeforeFightState::Subscribe() {
  _beforeFightScreenController->OnPlayerFightEnter().Subscribe(this, &BeforeFightState::OnPlayerFightEnter);
  _beforeFightScreenController->OnPlayerExit().Subscribe(this, &BeforeFightState::OnPlayerExit);
  _beforeFightScreenController->OnPlayerEdit().Subscribe(this, &BeforeFightState::OnPlayerEdit);
  _beforeFightScreenController->OnVictorySet().Subscribe(this, &BeforeFightState::OnVictorySet);
  _beforeFightScreenController->OnDefeatSet().Subscribe(this, &BeforeFightState::OnDefeatSet);
  // The arguments are dropped, as the new preparation covers the whole fight and not one unit.
  _healthController->OnDromakRevived().Subscribe(this, [this](std::int32_t) { CollectReinitializeCalls(); });
  _healthController->OnDromakHealthChanged().Subscribe(
      this, [this](std::int32_t, float, float) { CollectReinitializeCalls(); });
  _perksController->OnPerksChanged().Subscribe(this, [this] { CollectReinitializeCalls(); });
}

void BeforeFightState::Unsubscribe() {
  _beforeFightScreenController->OnPlayerFightEnter().UnsubscribeAll(this);
  _beforeFightScreenController->OnPlayerExit().UnsubscribeAll(this);
  _beforeFightScreenController->OnPlayerEdit().UnsubscribeAll(this);
  _beforeFightScreenController->OnVictorySet().UnsubscribeAll(this);
  _beforeFightScreenController->OnDefeatSet().UnsubscribeAll(this);
  _healthController->OnDromakRevived().UnsubscribeAll(this);
  _healthController->OnDromakHealthChanged().UnsubscribeAll(this);
  _perksController->OnPerksChanged().UnsubscribeAll(this);
}

// The handlers go first, so nothing raised while the controllers shut down can schedule a
// preparation or change the state again.
void BeforeFightState::Exit() {
  Unsubscribe();
  _cardsViewController->Deactivate();
  _dromakInteractionController->Deactivate();
  _actionButtonsController->Deactivate();
  _beforeFightScreenController->Hide();
}

void BeforeFightState::Dispose() { Unsubscribe(); }

// Counts the attempt while this is still the current state, then hands over to the fight. A result
// set through SetFightResult comes this way too, so it also counts as an attempt.
void BeforeFightState::OnPlayerFightEnter() {
  _raidController->IncrementAttemptsOnCurrentStage();
  StateMachine()->ChangeState(ERaidState::Fight);
}

void BeforeFightState::OnPlayerExit() { StateMachine()->ChangeState(ERaidState::Exit); }

void BeforeFightState::OnPlayerEdit() { _beforeFightScreenController->SetEditMode(); }

// Writes the result into the fight held by the manager before the fight state starts. With no
// fight held nothing is written, but the fight is still entered.
void BeforeFightState::SetFightResult(EFightResult result) {
  if (FightData* data = _fightManager->GetFightData()) data->result = result;
  OnPlayerFightEnter();
}

void BeforeFightState::OnVictorySet() { SetFightResult(EFightResult::Victory); }

void BeforeFightState::OnDefeatSet() { SetFightResult(EFightResult::Defeat); }
