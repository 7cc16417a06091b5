#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialStep.h"

class IGameEventsStorage;
class IPlayerStatsStorage;
class ITutorialHud;
class ITutorialInputAreaController;

// Queues a board event id from the payload, so the next board event of its kind is that one. A payload
// that is no number queues event 1, with an error, and the tutorial goes on.
class TutorialStep_PushEvent final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IGameEventsStorage>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_PushEvent(engine::di::Lazy<IGameEventsStorage> gameEventStorage);
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<IGameEventsStorage> _gameEventStorage;
  bool _stepFailed = false;
};

// Fixes the sum of the next dice roll from the payload; a payload that is no dice sum (2 to 12) fails.
class TutorialStep_PushRoll final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IPlayerStatsStorage>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_PushRoll(engine::di::Lazy<IPlayerStatsStorage> playerStatsStorage);
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<IPlayerStatsStorage> _playerStatsStorage;
  bool _stepFailed = false;
};

// Lets the player tap only the roll button, then waits until the throw is over and the hero stands.
class TutorialStep_RollDice final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ITutorialInputAreaController>, ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  TutorialStep_RollDice(engine::di::Lazy<ITutorialInputAreaController> tutorialInputAreaController,
                        std::shared_ptr<ITutorialHud> hud);
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return _haveNoDelay; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<ITutorialInputAreaController> _tutorialInputAreaController;
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
  bool _haveNoDelay = false;
};
