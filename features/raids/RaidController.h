/*
 * Declares the concrete raid controller that the container builds and hands out as
 * IRaidController. Its collaborators arrive through the constructor as shared pointers, apart from
 * the state machine, which comes in a lazy wrapper. Both events are stored inside the object, so a
 * subscription belongs to this one instance and ends with it.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidController.h"

// Forward declarations are enough here, because a shared_ptr member can be declared and destroyed
// while its type is incomplete. Code that calls through these members must include the full
// interface.
class IEnemyDeckController;
class IPlayerDeckController;
class IRaidDifficultiesDataProvider;
class IRaidFightManager;
class IRaidLevelsDataProvider;
class IRaidStateMachine;
class IRaidStorage;

// The facade of the current raid over the raid save. The state machine is resolved on first use, because
// its states need this controller.
class RaidController final : public IRaidController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidStorage, IRaidLevelsDataProvider, IRaidDifficultiesDataProvider,
                                  engine::di::Lazy<IRaidStateMachine>, IRaidFightManager, IEnemyDeckController,
                                  IPlayerDeckController>;
  using Interfaces = engine::di::Implements<IRaidController>;

  // The parameters stand in the same order as the types in the Inject list; keep the two in step
  // when a dependency is added or removed.
  RaidController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidLevelsDataProvider> levels,
                 std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                 engine::di::Lazy<IRaidStateMachine> stateMachine, std::shared_ptr<IRaidFightManager> fightManager,
                 std::shared_ptr<IEnemyDeckController> enemyDeck, std::shared_ptr<IPlayerDeckController> playerDeck);

  // Hands out the member itself, not a copy, so listeners land on this controller's event and the
  // reference is valid only while the controller lives.
  engine::Event<>& OnStarted() override { return _onStarted; }
  engine::Event<>& OnCompleted() override { return _onCompleted; }
  ERaidStatus Status() const override;
  void PrepareFightData() override;
  std::string RaidId() const override;
  std::string LocationId() const override;
  std::int32_t Difficulty() const override;
  float RewardMultiplier() const override;
  std::int32_t CurrentStage() const override;
  std::int32_t TotalStages() const override;
  std::int32_t AttemptsOnCurrentStage() const override;
  std::int32_t SessionsOnCurrentStage() const override;
  void StartRaid() override;
  void SetDifficulty(std::int32_t difficulty) override;
  bool HasMoreStages() const override;
  void NextStage() override;
  void IncrementAttemptsOnCurrentStage() override;

  void Dispose() override;

 private:
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidLevelsDataProvider> _levels;
  std::shared_ptr<IRaidDifficultiesDataProvider> _difficulties;
  engine::di::Lazy<IRaidStateMachine> _stateMachine;
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IEnemyDeckController> _enemyDeck;
  std::shared_ptr<IPlayerDeckController> _playerDeck;
  engine::Event<> _onStarted;
  engine::Event<> _onCompleted;
};
