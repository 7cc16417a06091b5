/*
 * Takes the squad to the next stage as one chain of coroutines: EnterAsync awaits
 * MoveToNextPointAsync, which moves the fight root, spawns the enemies and awaits
 * MoveCharactersToPosition before changing to BeforeFight. Walking is computed on the ground, in x
 * and z relative to the root, so a position only has meaning together with the root it was
 * measured from. The static helpers work out pace, goal and step without touching the state's
 * fields. The raised camera limit is put back at the end of the walk or, after a failure, in
 * EnterAsync.
 */
#include "features/raids/RunningState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidSquadWalk.h"

namespace {
constexpr const char* kTag = "RunningState";
// The walk's pace below full-speed distance: 2 units in 1 / 4.2000003 of their time at full speed.
constexpr float kNearPace = 4.2000003f;
constexpr float kRadToDeg = 57.29578f;
// Closer than this a fighter keeps its rotation, since a near-zero offset gives no useful heading.
constexpr float kTurnDistance = 0.01f;

engine::Vector2 Ground(engine::Vector3 v) { return {v.x, v.z}; }
}  // namespace

RunningState::RunningState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                           std::shared_ptr<IRaidLocationController> locationController,
                           std::shared_ptr<IRaidFightManager> fightManager,
                           std::shared_ptr<IEnemyDeckController> enemyDeckController,
                           std::shared_ptr<IRaidSquadWalk> squadWalk)
    : BaseRaidState(std::move(lazyStateMachine)),
      _locationController(std::move(locationController)),
      _fightManager(std::move(fightManager)),
      _enemyDeckController(std::move(enemyDeckController)),
      _squadWalk(std::move(squadWalk)) {}

// The first 2 units are timed at kNearPace and the rest at kMaxSpeed: 9 units take 2 / 4.2 + 7 /
// 7, about 1.48 s.
float RunningState::EstimateWalkTime(float maxDistance) {
  return std::min(maxDistance, kFullSpeedDistance) / kNearPace +
         std::max(maxDistance - kFullSpeedDistance, 0.0f) / kMaxSpeed;
}

// Speed falls linearly inside 2 units and meets full speed at the boundary: 1 unit gives 3.5.
// Below 0.4 units the 0.2 floor holds it at 1.4, because a purely proportional speed would creep
// ever slower.
float RunningState::WalkSpeed(float distance) {
  return distance < kFullSpeedDistance ? kMaxSpeed * std::max(distance * 0.5f, 0.2f) : kMaxSpeed;
}

engine::Vector2 RunningState::StepToward(engine::Vector2 current, engine::Vector2 goal, float deltaTime) {
  const float distance = engine::Vector2::Distance(current, goal);
  if (distance <= kSnapDistance) return goal;
  return engine::Vector2::MoveTowards(current, goal, WalkSpeed(distance) * deltaTime);
}

// A slot at world (13, 0, 24) with the root at (10, 0, 20) gives (3, 4). Without a slot the
// distance to the goal is 0, so StepToward returns the same place.
engine::Vector2 RunningState::GoalOf(const Walker& walker, engine::Vector3 root) {
  if (!walker.slot) return walker.fighter->CurrentPosition();
  return Ground(walker.slot->position()) - Ground(root);
}

void RunningState::WalkPass(const std::vector<Walker>& walkers, engine::Vector3 root, float deltaTime) {
  for (const Walker& walker : walkers) {
    IRaidWalker& fighter = *walker.fighter;
    fighter.SetCurrentPosition(StepToward(fighter.CurrentPosition(), GoalOf(walker, root), deltaTime));
    fighter.MoveInWorldSpace();
  }
}

// Falls back to the world origin when the fight manager has no transform.
engine::Vector3 RunningState::RootPosition() const {
  const engine::Ref<engine::Transform> root = _fightManager->FightManagerTransform();
  return root ? root->position() : engine::Vector3{};
}

engine::Task<> RunningState::EnterAsync() {
  bool failed = false;
  try {
    engine::Task<> moving = MoveToNextPointAsync();
    co_await moving;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Cannot reach the next stage: {1}", kTag, engine::ExceptionFullText(e)));
    failed = true;
  }
  if (!failed) co_return;
  // A walk broken off midway has not reached its own restore, so the limit is put back before the
  // state changes.
  RestoreCameraSize();
  StateMachine()->ChangeState(ERaidState::Exit);
}

engine::Task<> RunningState::MoveToNextPointAsync() {
  _fightManager->HideAllHpBars();
  const engine::Vector3 start = RootPosition();
  const engine::Vector3 ahead = _locationController->GetNextSpawnPositionOffset(start);
  engine::Log::Info(fmt::format("[{0}] Current position before move: {1}", kTag, start.ToString()));
  engine::Vector3 next;
  if (!_locationController->TryGetNextSpawnPosition(ahead, next)) {
    engine::Log::Error("[RunningState] Failed to get next spawn position!");
    StateMachine()->ChangeState(ERaidState::BeforeFight);
    co_return;
  }
  engine::Log::Info(fmt::format("[{0}] Moving to next position: {1}, distance: {2:.2f}", kTag, next.ToString(),
                                engine::Vector3::Distance(start, next)));
  // The fighters stay where they stand in the world; the walk takes them to the slots around the new root.
  const std::vector<IRaidWalker*> standing = _squadWalk->GetAllyFighters();
  // World places must be read before the root moves and written back after it. Both loops use the
  // same list, so an index names the same fighter.
  std::vector<engine::Vector3> places;
  places.reserve(standing.size());
  for (IRaidWalker* fighter : standing) places.push_back(fighter->WorldPosition());
  if (const engine::Ref<engine::Transform> root = _fightManager->FightManagerTransform()) root->SetPosition(next);
  for (std::size_t i = 0; i < standing.size(); ++i) standing[i]->SetWorldPosition(places[i]);

  const std::optional<MobData> gang = _enemyDeckController->CreateMobDataForCurrentStage();
  co_await engine::Delay(kSpawnDelayMs);
  if (gang) {
    engine::Task<> spawn = _fightManager->GenerateEnemy(gang->mobsters);
    co_await spawn;
  } else {
    // The stage preparation builds the stage's fight again and reports a stage it cannot build.
    engine::Log::Warning(fmt::format("[{0}] No enemy gang for the next stage", kTag));
  }
  engine::Task<> walk = MoveCharactersToPosition(next);
  co_await walk;
  _locationController->UpdateFocusPoint(next);
  StateMachine()->ChangeState(ERaidState::BeforeFight);
}

engine::Task<> RunningState::MoveCharactersToPosition(engine::Vector3 target) {
  // A walk ended by an exception skips the clear at the end, so leftover raw pointers are dropped
  // here.
  _fighters.clear();
  const std::vector<IRaidWalker*> fighters = _squadWalk->GetAllyFighters();
  if (fighters.empty()) {
    engine::Log::Warning("[RunningState] No ally fighters found!");
    co_return;
  }
  // The old limit is stored before it is overwritten; a limit of 10 becomes 13.
  _maxCameraSizeBefore = _squadWalk->MaxCameraSize();
  _squadWalk->SetMaxCameraSize(_maxCameraSizeBefore * kCameraSizeFactor);
  _cameraRaised = true;

  for (IRaidWalker* fighter : fighters) {
    const engine::Vector3 world = fighter->WorldPosition();
    // Re-expresses the unchanged world place against the new root: world (4, 0, 6) with target
    // (10, 0, 6) gives (-6, 0).
    fighter->SetCurrentPosition(Ground(world) - Ground(target));
    engine::Log::Info(fmt::format("[{0}] Fighter {1} world={2}, local={3}", kTag, fighter->DromakId(),
                                  world.ToString(), fighter->CurrentPosition().ToString()));
  }

  // Slots are found by the card's address, so an equal copy of a card would not match.
  const std::map<const DromakCard*, engine::Transform*> slots = _fightManager->AlliesStartPositions();
  const engine::Vector3 root = RootPosition();
  float maxDistance = 0;
  _fighters.reserve(fighters.size());
  for (IRaidWalker* fighter : fighters) {
    const auto slot = slots.find(fighter->Card());
    Walker walker{fighter, slot == slots.end() ? nullptr : slot->second};
    _fighters.push_back(walker);
    // A fighter without a model is still moved with the others, but it neither lengthens the walk
    // nor turns or animates.
    if (!fighter->HasModel()) continue;
    const engine::Vector2 current = fighter->CurrentPosition();
    const engine::Vector2 goal = GoalOf(walker, root);
    const float distance = engine::Vector2::Distance(current, goal);
    maxDistance = std::max(maxDistance, distance);
    // The heading is measured from +z toward +x, hence x first in atan2: walking from (-6, 0) to
    // (1, 0) gives 90 degrees before the fighter's offset.
    if (distance > kTurnDistance)
      fighter->SetCurrentRotation(std::atan2(goal.x - current.x, goal.y - current.y) * kRadToDeg +
                                  fighter->RotationOffset());
    fighter->SetMovingState();
  }

  const float estimate = EstimateWalkTime(maxDistance);
  // For 7 units the estimate is about 1.19 s and the loop runs 1.39 s; with no distance to cover
  // it still runs 0.2 s.
  _movementDuration = estimate + 0.2f;
  _movementStartTime = engine::Time::time();
  engine::Log::Info(
      fmt::format("[{0}] Max distance: {1:.2f}, estimated time: {2:.2f}s", kTag, maxDistance, estimate));

  // The clock ends this loop, not arrival, and the root is read again each frame.
  while (engine::Time::time() - _movementStartTime < _movementDuration) {
    _squadWalk->AdjustCamera();
    WalkPass(_fighters, RootPosition(), engine::Time::deltaTime());
    co_await engine::NextFrame();
  }

  // Puts each walker exactly on its goal, whatever distance the timed loop left. The slot's world
  // position also carries the height that ground coordinates lack.
  const engine::Vector3 settled = RootPosition();
  for (const Walker& walker : _fighters) {
    IRaidWalker& fighter = *walker.fighter;
    fighter.SetCurrentPosition(GoalOf(walker, settled));
    if (walker.slot) fighter.SetWorldPosition(walker.slot->position());
    if (!fighter.HasModel()) continue;
    fighter.SetModelState(0);
    fighter.SetModelMoveSpeed(0);
    fighter.SetModelInteger("idle_index", 1);
  }
  _fighters.clear();
  RestoreCameraSize();
  co_await engine::Delay(kSettleDelayMs);
}

void RunningState::RestoreCameraSize() {
  // Without a raise there is no stored limit, and writing the field would set the camera to its
  // initial 0.
  if (!_cameraRaised) return;
  _cameraRaised = false;
  _squadWalk->SetMaxCameraSize(_maxCameraSizeBefore);
}

// Corpses stay through the walk as far as this state is concerned and are removed on leaving it,
// whichever transition ended it.
void RunningState::Exit() {
  BaseRaidState::Exit();
  _fightManager->RemoveCorpses();
}
