/*
 * Starts a stage's battle and turns the fight manager's start and finish events into a change of
 * state. StartFight resets two flags, subscribes, and then either ends the fight at once or shows
 * the overlay and starts the battle. OnFightEnded uses the flags to tell a fought battle from a
 * forced or refused one, and only a fought one updates the squad's health. The subscriptions are
 * dropped on exit, on disposal, on destruction and after a failed start.
 */
#include "features/raids/FightState.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/QaTraceRaid.h"
#include "fight/FightData.h"
#include "fight/IFightAllyResultsController.h"

FightState::FightState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                       std::shared_ptr<IRaidFightManager> fightManager,
                       std::shared_ptr<IFightScreenController> fightScreenController,
                       std::shared_ptr<IRaidPlayerHealthController> healthController,
                       std::shared_ptr<IRaidLocationController> raidLocationController,
                       std::shared_ptr<IFightAllyResultsController> resultsController,
                       std::shared_ptr<IRaidFightHudView> fightHudView, std::shared_ptr<IRaidStorage> raidStorage)
    : BaseRaidState(std::move(lazyStateMachine)),
      _fightManager(std::move(fightManager)),
      _fightScreenController(std::move(fightScreenController)),
      _healthController(std::move(healthController)),
      _raidLocationController(std::move(raidLocationController)),
      _resultsController(std::move(resultsController)),
      _fightHudView(std::move(fightHudView)),
      _raidStorage(std::move(raidStorage)) {}

FightState::~FightState() { Unsubscribe(); }

// No waits: the battle's end arrives through the driver's event.
engine::Task<> FightState::EnterAsync() {
  try {
    StartFight();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[FightState] The fight could not start: ") + error.what());
    Unsubscribe();
    // The start may have thrown after the state had already changed, for instance when the battle
    // ended inside StartBattle. The check keeps Exit from overriding that change.
    if (StateMachine()->CurrentState() == StateType()) StateMachine()->ChangeState(ERaidState::Exit);
  }
  return engine::CompletedTask();
}

void FightState::StartFight() {
  _raidLocationController->SetBackgroundFade(false, false);
  // The flags still hold the previous fight's values when the state is entered again, so they are
  // cleared before any event can arrive.
  _forceCompleted = false;
  _battleStarted = false;
  // Both subscriptions come before EndFight and StartBattle, since an event raised inside those
  // calls would otherwise be missed.
  _fightManager->OnBattleFinished().Subscribe(this, &FightState::OnFightEnded);
  _fightManager->OnBattleStarted().Subscribe(this, [this] { _battleStarted = true; });
  const FightData* data = _fightManager->GetFightData();
  if (data && data->result != EFightResult::None) {
    // The testers' victory and defeat buttons set the result before the fight: no battle is simulated.
    _forceCompleted = true;
    _fightManager->EndFight();
    return;
  }
  _fightScreenController->Show();
  _fightManager->StartBattle();
  // The flag is set by the start event, so the buttons are set up only if that event came before
  // StartBattle returned.
  if (_battleStarted) _fightHudView->SetUpSpeedButtons();
}

void FightState::OnFightEnded(EFightResult result) {
  // Read before the switch: the after-fight state starts inside it.
  const bool fought = _battleStarted && !_forceCompleted;
  // With a refused start both flags are false, so fought is false and refused is true. With a
  // preset result _forceCompleted is true, so both are false and health is neither saved nor
  // warned about.
  const bool refused = !_battleStarted && !_forceCompleted;
  // Any result other than Victory, None included, takes the defeat path.
  if (result == EFightResult::Victory)
    OnVictory();
  else
    OnDefeat();
  if (fought) {
    SavePlayerDeckState();
  } else if (refused) {
    // The ally results still are those of an earlier fight: the stage counts as lost, the health stays.
    engine::Log::Warning("[FightState] The battle did not start; the squad's health is kept");
  }
}

void FightState::OnVictory() { StateMachine()->ChangeState(ERaidState::AfterFight); }

void FightState::OnDefeat() { StateMachine()->ChangeState(ERaidState::AfterFight); }

void FightState::SavePlayerDeckState() {
  // Only units listed in the results are written; an empty list leaves every recorded health as it
  // was.
  for (const AllyAfterFightDifference& ally : _resultsController->Differences())
    _healthController->SetDromakHealth(ally.DromakId, ally.HealthPercent);
  QA_TRACE(QaTraceRaid::RaidSquad(_raidStorage.get(), "fight"));
}

engine::Task<> FightState::ExitAsync() {
  // Comes first, so that a late battle end cannot trigger another state change while this state is
  // leaving.
  Unsubscribe();
  _fightScreenController->Hide();
  engine::Task<> leaving = BaseRaidState::ExitAsync();
  co_await leaving;
}

// Removes by owner, so both handlers go at once. Several paths lead here, and it often runs with
// nothing left subscribed.
void FightState::Unsubscribe() {
  _fightManager->OnBattleFinished().UnsubscribeAll(this);
  _fightManager->OnBattleStarted().UnsubscribeAll(this);
}

void FightState::Dispose() { Unsubscribe(); }
