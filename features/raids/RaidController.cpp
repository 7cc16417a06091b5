/*
 * Runs the course of a raid on top of its storage: starting it, preparing each fight, and moving
 * from stage to stage until completion. It keeps no progress of its own, so the getters read the
 * storage and a value written there directly counts at once. Start and completion are announced as
 * events, and the status itself is not changed here.
 */
#include "features/raids/RaidController.h"

#include <utility>

#include "engine/Log.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidLevelsDataProvider.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/RaidModel.h"
#include "fight/FightData.h"

RaidController::RaidController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidLevelsDataProvider> levels,
                               std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                               engine::di::Lazy<IRaidStateMachine> stateMachine,
                               std::shared_ptr<IRaidFightManager> fightManager,
                               std::shared_ptr<IEnemyDeckController> enemyDeck,
                               std::shared_ptr<IPlayerDeckController> playerDeck)
    : _storage(std::move(storage)),
      _levels(std::move(levels)),
      _difficulties(std::move(difficulties)),
      _stateMachine(std::move(stateMachine)),
      _fightManager(std::move(fightManager)),
      _enemyDeck(std::move(enemyDeck)),
      _playerDeck(std::move(playerDeck)) {}

ERaidStatus RaidController::Status() const { return _storage->RaidStatus(); }
std::string RaidController::RaidId() const { return _storage->RaidId().value_or(std::string()); }
std::string RaidController::LocationId() const { return _storage->LocationId(); }
std::int32_t RaidController::Difficulty() const { return _storage->Difficulty(); }
float RaidController::RewardMultiplier() const { return _storage->RewardMultiplier(); }
std::int32_t RaidController::CurrentStage() const { return _storage->CurrentStage(); }
std::int32_t RaidController::AttemptsOnCurrentStage() const { return _storage->AttemptsOnCurrentStage(); }
std::int32_t RaidController::SessionsOnCurrentStage() const { return _storage->SessionsOnCurrentStage(); }

// Without a raid id the count is 0, so HasMoreStages is false and NextStage goes straight to
// completion.
std::int32_t RaidController::TotalStages() const {
  const std::string raidId = RaidId();
  return raidId.empty() ? 0 : _levels->GetMaxFightForRaid(raidId);
}

void RaidController::PrepareFightData() {
  // Corpses of the last fight are removed before the new one is set up.
  _fightManager->RemoveCorpses();
  const std::optional<MobData> gang = _enemyDeck->CreateMobDataForCurrentStage();
  FightData request;
  if (gang) {
    request.mobData = *gang;
  } else {
    // The request still goes to the driver, which keeps it without building a fight: the battle start then
    // refuses it and reports a defeat, so the run can leave the stage.
    engine::Log::Error("[RaidController] No enemy gang for raid " + RaidId() + ", stage " +
                       std::to_string(CurrentStage()) + "; the fight is not prepared");
  }
  request.MechanicName = EMechanicName::Raid;
  // Allies go into the request by card id, in the order of the player's selection.
  for (const DromakCard& card : _playerDeck->GetSelectedCards()) request.SelectedAllies.push_back(card.ID);
  // Health is carried over from the storage for each mob that has a saved record; one without a
  // record gets no entry in the request.
  for (const auto id : _storage->GetDromkaIds())
    if (const auto info = _storage->GetDromakInfo(id)) request.InitialHealthFactors[id] = info->Health;
  _fightManager->InitFight(request);
}

void RaidController::StartRaid() {
  // The state machine is resolved lazily, on first use, and is told to enter Initialize before the
  // listeners hear of the start.
  _stateMachine.Value()->ChangeState(ERaidState::Initialize);
  _onStarted.Raise();
}

void RaidController::SetDifficulty(std::int32_t difficulty) {
  _storage->SetDifficulty(difficulty);
  float multiplier = 1;
  // A failed lookup may have touched the multiplier, so it is set back to 1; the storage thus gets
  // a value that leaves rewards unscaled.
  if (!_difficulties->TryGetRewardMultiplier(difficulty, multiplier)) {
    engine::Log::Error("[RaidController] Reward multiplier not found!");
    multiplier = 1;
  }
  _storage->SetRewardMultiplier(multiplier);
}

bool RaidController::HasMoreStages() const { return CurrentStage() < TotalStages(); }

void RaidController::NextStage() {
  // With 3 stages, a call on stage 2 moves to 3, and the next call finds 3 < 3 false and raises
  // completion, leaving the stage at 3.
  if (CurrentStage() < TotalStages()) {
    _storage->SetCurrentStage(CurrentStage() + 1);
    QA_TRACE(QaTraceRaid::Stage(CurrentStage(), "next"));
    // The counters belong to one stage, so both restart on an advance: no attempts yet, and the
    // session now running counted as the first.
    _storage->SetAttemptsOnCurrentStage(0);
    _storage->SetSessionsOnCurrentStage(1);
    return;
  }
  _onCompleted.Raise();
}

void RaidController::IncrementAttemptsOnCurrentStage() {
  _storage->SetAttemptsOnCurrentStage(_storage->AttemptsOnCurrentStage() + 1);
}

void RaidController::Dispose() {
  // Drops the subscribers, so no handler is called through these events after disposal.
  _onStarted.Clear();
  _onCompleted.Clear();
}
