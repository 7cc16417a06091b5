#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "features/raids/BaseRaidState.h"

class IEnemyDeckController;
class IRaidFightManager;
class IRaidLocationController;
class IRaidSquadWalk;
class IRaidWalker;
namespace engine {
class Transform;
}

// Walks the squad to the next stage after a won stage: the fight area moves to the next spawn, the stage's
// enemies appear there and the standing allies walk to their squad slots, then the stage preparation. A
// step that fails inside a collaborator ends the run in Exit.
class RunningState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRaidStateMachine>, IRaidLocationController, IRaidFightManager,
                                  IEnemyDeckController, IRaidSquadWalk>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  // The walk's pace: units per second at full speed, and the slow-down near the goal.
  static constexpr float kMaxSpeed = 7.0f;
  static constexpr float kFullSpeedDistance = 2.0f;
  static constexpr float kSnapDistance = 0.02f;
  static constexpr float kCameraSizeFactor = 1.3f;
  static constexpr int kSpawnDelayMs = 1000;
  static constexpr int kSettleDelayMs = 200;

  // A walker and the slot it walks to (null when its card has none: it stays where it is).
  struct Walker {
    IRaidWalker* fighter = nullptr;
    engine::Transform* slot = nullptr;
  };

  RunningState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
               std::shared_ptr<IRaidLocationController> locationController,
               std::shared_ptr<IRaidFightManager> fightManager,
               std::shared_ptr<IEnemyDeckController> enemyDeckController, std::shared_ptr<IRaidSquadWalk> squadWalk);

  ERaidState StateType() const override { return ERaidState::MovingToNextPoint; }
  void Exit() override;

  // The walk's length in seconds for the farthest walker's distance, without the closing 0.2 s.
  static float EstimateWalkTime(float maxDistance);
  // Units per second of a walker `distance` away from its goal.
  static float WalkSpeed(float distance);
  // One frame's step toward the goal: at WalkSpeed without overshooting, or onto the goal within the snap
  // distance.
  static engine::Vector2 StepToward(engine::Vector2 current, engine::Vector2 goal, float deltaTime);
  // The walker's goal on the ground relative to the fight area root: its slot's place, or where it stands.
  static engine::Vector2 GoalOf(const Walker& walker, engine::Vector3 root);
  // One frame of the walk: every walker steps toward its goal and moves.
  static void WalkPass(const std::vector<Walker>& walkers, engine::Vector3 root, float deltaTime);

  // The last walk's length: the estimate plus 0.2 s.
  float MovementDuration() const { return _movementDuration; }

 protected:
  engine::Task<> EnterAsync() override;

 private:
  engine::Task<> MoveToNextPointAsync();
  engine::Task<> MoveCharactersToPosition(engine::Vector3 target);
  engine::Vector3 RootPosition() const;
  void RestoreCameraSize();

  std::shared_ptr<IRaidLocationController> _locationController;
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IEnemyDeckController> _enemyDeckController;
  std::shared_ptr<IRaidSquadWalk> _squadWalk;
  std::vector<Walker> _fighters;
  // The fight manager's maximum camera size before the walk raised it, while raised.
  bool _cameraRaised = false;
  float _maxCameraSizeBefore = 0;
  float _movementDuration = 0;
  float _movementStartTime = 0;
};
