#pragma once

#include <memory>

#include "core/playevents/EFightResult.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/BaseRaidState.h"

class IFightAllyResultsController;
class IFightScreenController;
class IRaidFightHudView;
class IRaidFightManager;
class IRaidLocationController;
class IRaidPlayerHealthController;
class IRaidStorage;

// Runs a stage's battle under the fight overlay, or ends it at once when its result was already set, and
// leaves for the after-fight state when the battle ends. The squad's health is recorded only from a battle
// that was fought.
class FightState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRaidStateMachine>, IRaidFightManager, IFightScreenController,
                                  IRaidPlayerHealthController, IRaidLocationController, IFightAllyResultsController,
                                  IRaidFightHudView, IRaidStorage>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  FightState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine, std::shared_ptr<IRaidFightManager> fightManager,
             std::shared_ptr<IFightScreenController> fightScreenController,
             std::shared_ptr<IRaidPlayerHealthController> healthController,
             std::shared_ptr<IRaidLocationController> raidLocationController,
             std::shared_ptr<IFightAllyResultsController> resultsController,
             std::shared_ptr<IRaidFightHudView> fightHudView, std::shared_ptr<IRaidStorage> raidStorage);
  ~FightState() override;

  ERaidState StateType() const override { return ERaidState::Fight; }
  void Dispose() override;

 protected:
  engine::Task<> EnterAsync() override;
  engine::Task<> ExitAsync() override;

 private:
  void StartFight();
  void OnFightEnded(EFightResult result);
  void OnVictory();
  void OnDefeat();
  void SavePlayerDeckState();
  void Unsubscribe();

  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IFightScreenController> _fightScreenController;
  std::shared_ptr<IRaidPlayerHealthController> _healthController;
  std::shared_ptr<IRaidLocationController> _raidLocationController;
  std::shared_ptr<IFightAllyResultsController> _resultsController;
  std::shared_ptr<IRaidFightHudView> _fightHudView;
  std::shared_ptr<IRaidStorage> _raidStorage;
  // The fight was ended without a battle because its result was already set.
  bool _forceCompleted = false;
  // The driver reported the battle's start; a start it refused ends the fight with no battle behind it.
  bool _battleStarted = false;
};
