/*
 * Drives a vehicle along a spline in two ways that share the position t and the next point's
 * index: a live routine that moves it frame by frame, and a simulation that takes similar steps
 * ahead of time. Initialize gathers the route data and starts the routine; a single vehicle is
 * simulated from there, a train only from TrainInitialization, once its links are set. The
 * simulation keeps its own speed, target and stopping state, which HandOverSimulation copies into
 * the live fields. In a train the leader decides on speed, reversals and pauses, and the wagons
 * are reached through trainChild.
 */
#include "worldmap/scene/TrafficVehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSplineCache.h"

namespace {
// A direction shorter than this is no direction: it turns nothing.
bool IsZeroDirection(engine::Vector3 v) { return v.sqrMagnitude() < 1e-10f; }
}  // namespace

// Within one step of the target it returns the target itself, so the speed never swings about it.
// With acceleration 0.2 and a step of 0.02, 1 towards 2 gives 1.004 and 1.998 gives 2.
float TrafficVehicleController::ApproachSpeed(float speed, float target, float acceleration, float deceleration,
                                              float step) {
  const float rate = speed < target ? acceleration : deceleration;
  const float change = rate * step;
  if (std::fabs(target - speed) <= change) return target;
  return speed < target ? speed + change : speed - change;
}

int TrafficVehicleController::PointCount() const { return static_cast<int>(route->routePoints.size()); }

// The index is not checked here; GetNextIndex keeps it within the route by wrapping at both ends.
const TrafficPoint& TrafficVehicleController::PointAt(int index) const {
  return *route->routePoints[static_cast<std::size_t>(index)];
}

// Without a cache or a container the vehicle's own position is the answer, so it stays where it
// is.
engine::Vector3 TrafficVehicleController::EvaluateSplinePosition(float at) const {
  if (splineCache) return splineCache->EvaluatePosition(at);
  return splineContainer ? splineContainer->EvaluatePosition(at) : transform().position();
}

engine::Vector3 TrafficVehicleController::EvaluateSplineTangent(float at) const {
  if (splineCache) return splineCache->EvaluateTangent(at);
  return splineContainer ? splineContainer->EvaluateTangent(at) : transform().forward();
}

void TrafficVehicleController::TurnTo(engine::Vector3 direction) {
  if (!IsZeroDirection(direction)) transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

// Turns a distance into a share of the spline: 0.02 s at speed 2 on a length of 4 moves t by 0.01.
// The length is the divisor, so it must be set before the first step.
void TrafficVehicleController::Advance(float step, float speed) {
  const float delta = step * speed / splineLength;
  t = std::fmod(manualReverse ? t - delta : t + delta, 1.0f);
  // Forward wraps from 1 to 0; backward past 0 wraps to just below 1, where a negative remainder would hold
  // the vehicle at the spline's start for ever.
  if (t < 0) t += 1;
}

bool TrafficVehicleController::Initialize(TrafficRoute& onRoute, float simulate, float gap, bool isTrain) {
  if (!onRoute.CheckDrivable()) return false;
  nextPointIndex = 1;
  reverse = stopping = false;
  simPos = simRot = prevPos = engine::Vector3::zero();
  splineContainer = onRoute.splineContainer;
  route = &onRoute;
  splineCache = onRoute.GetSplineCache();
  onRoute.vehicleCollection.emplace_back(this);
  t = 0;
  if (isTrain) {
    const float along = engine::Vector3::Distance(onRoute.routePoints[0]->transform().position(),
                                                  transform().position());
    t = splineContainer->DistanceToT(along);
  }
  // Needed before any simulation starts, because Advance and Reposition divide by it.
  splineLength = splineContainer->CalculateLength();
  currentSpeed = 0;
  targetSpeed = baseSpeed = simTargetSpeed = onRoute.baseSpeed;
  // The two times cancel out, so at most one is above zero: a gap of 5 against 20 simulated leaves
  // 15 s to simulate and no wait, and the other way round leaves a wait of 15 s.
  timeGap = std::clamp(gap - simulate, 0.0f, MaxTimeShift);
  simulateSeconds = std::clamp(simulate - gap, 0.0f, MaxTimeShift);
  if (!isTrain) PrepareSimulation();
  moveRoutine = StartRoutine(MoveAlongSpline(timeGap));
  return true;
}

// The links must be complete by now: the flags are taken once here, and PrepareSimulation chooses
// its way by them.
void TrafficVehicleController::TrainInitialization() {
  haveParent = static_cast<bool>(trainParent);
  haveChild = static_cast<bool>(trainChild);
  PrepareSimulation();
}

// Linked vehicles run in one go with the fine step, the same one SimulateTimeTrain moves wagons
// by. A single vehicle takes the coarse step, at most 150 × 0.12 = 18 simulated seconds a frame.
void TrafficVehicleController::PrepareSimulation() {
  if (haveChild || haveParent)
    SimulateTime(simulateSeconds);
  else
    StartRoutine(SimulateTimeSpread(simulateSeconds, SpreadStepsPerFrame));
}

engine::Routine TrafficVehicleController::MoveAlongSpline(float gap) {
  if (gap > 0)
    co_await engine::Delay(gap);
  else
    co_await engine::NextFrame();
  TurnTo(EvaluateSplineTangent(t));
  for (;;) {
    const float dt = engine::Time::deltaTime();
    currentSpeed = ApproachSpeed(currentSpeed, targetSpeed, acceleration, deceleration, dt);
    // Replaces the speed just computed, so a wagon neither speeds up nor brakes by itself.
    if (haveParent && trainParent) {
      currentSpeed = trainParent->currentSpeed;
      manualReverse = trainParent->manualReverse;
    }
    Advance(dt, currentSpeed);
    const engine::Vector3 p = EvaluateSplinePosition(t);
    engine::Vector3 d = EvaluateSplineTangent(t);
    // Past a turn the tangent points back: the model keeps facing its way and drives backwards.
    if (engine::Vector3::Angle(d, transform().forward()) > TurnAngle) {
      d = -d;
      reverse = true;
    } else {
      reverse = false;
    }
    transform().SetPosition(p);
    TurnTo(d);

    const TrafficPoint& q = PointAt(nextPointIndex);
    const float dist = engine::Vector3::Distance(p, q.transform().position());
    if (q.pauseTime > 0 && !haveParent) {
      // v² / (2 × deceleration) is the braking distance: at speed 1 and deceleration 0.2 the
      // vehicle starts to brake 2.5 units before the point.
      if (!stopping && dist <= currentSpeed * currentSpeed / (2 * deceleration)) {
        targetSpeed = 0;
        stopping = true;
      }
      if (stopping && currentSpeed <= StoppedSpeed) {
        currentSpeed = 0;
        co_await engine::Delay(q.pauseTime);
        stopping = false;
        // Also ends the standstill, by replacing the target speed of 0 with the one this point
        // gives.
        SetNextPoint();
        if (haveChild && trainChild) trainChild->SetNextPointChild();
        continue;
      }
    } else if (dist < lookaheadDistance) {
      SetNextPoint();
    }
    co_await engine::NextFrame();
  }
}

// Callers move nextPointIndex on first, since the jump is measured to that point. t may leave the
// range 0 to 1 here; the next Advance wraps it.
void TrafficVehicleController::Reposition(engine::Vector3 from) {
  const float dist =
      engine::Vector3::Distance(from, PointAt(nextPointIndex).transform().position()) + 0.8f * lookaheadDistance;
  // The spline's parameter is its share of the length, so the jump is the distance over the length; asking the
  // container would build its length table anew on every jump, mid-drive.
  t += (splineLength > 0 ? dist / splineLength : 0) * static_cast<float>(Step());
}

void TrafficVehicleController::SetNextPoint() {
  const TrafficPoint& q = PointAt(nextPointIndex);
  // The flip comes before Step() is read, so the next index already lies in the new direction:
  // reversing at point 3 leads to 2. Wagons copy the flag from their parent instead.
  if (q.trainReverse && !haveParent) manualReverse = !manualReverse;
  targetSpeed = baseSpeed * q.moveSpeedMultiplier;
  const int old = nextPointIndex;
  nextPointIndex = GetNextIndex(old, Step(), PointCount());
  // The mark is read at the higher end of a stretch in both directions: going from 2 to 3 and from
  // 3 to 2 both ask point 3, so the same gap is jumped either way.
  const TrafficPoint& r = PointAt(manualReverse ? old : nextPointIndex);
  if (r.trainReposition) Reposition(transform().position());
  if (nextPointIndex == 1) {
    reverse = false;
    TurnTo(EvaluateSplineTangent(0));
  }
}

// SetNextPoint for the simulation: it measures the jump from simPos, as the transform has not
// moved yet, and leaves the target speed to the caller.
void TrafficVehicleController::ResetSimRotations() {
  const TrafficPoint& q = PointAt(nextPointIndex);
  if (q.trainReverse && !haveParent) manualReverse = !manualReverse;
  const int old = nextPointIndex;
  nextPointIndex = GetNextIndex(old, Step(), PointCount());
  const TrafficPoint& r = PointAt(manualReverse ? old : nextPointIndex);
  if (r.trainReposition) Reposition(simPos);
  if (nextPointIndex == 1) {
    reverse = false;
    TurnTo(EvaluateSplineTangent(0));
  }
}

// Goes from front to back, so each wagon copies a direction its parent has already settled.
void TrafficVehicleController::SetNextPointChild() {
  for (TrafficVehicleController* wagon = this; wagon;) {
    wagon->currentSpeed = 0;
    if (wagon->haveParent && wagon->trainParent) wagon->manualReverse = wagon->trainParent->manualReverse;
    wagon->SetNextPoint();
    wagon = wagon->haveChild ? wagon->trainChild.get() : nullptr;
  }
}

void TrafficVehicleController::SimulationStepOnce(float h, SimulationRun& run) {
  simTime += h;
  simSpeed = ApproachSpeed(simSpeed, simTargetSpeed, acceleration, deceleration, h);
  // The wagons move before the leader, so they still see the direction the leader had when this
  // step began.
  if (haveChild && trainChild) trainChild->SimulateTimeTrain(simSpeed);
  Advance(h, simSpeed);
  simPos = EvaluateSplinePosition(t);
  simRot = EvaluateSplineTangent(t);
  const TrafficPoint& q = PointAt(nextPointIndex);

  engine::Vector3 m = lastMovementDir;
  if (simTime > 0) {
    const engine::Vector3 moved = simPos - prevPos;
    const float length = moved.magnitude();
    m = length > 1e-5f ? moved / length : engine::Vector3::zero();
    lastMovementDir = m;
  }
  bool checkTurn = true;
  // After a turn the check rests for 0.5 s. With steps of 0.12 that skips four of them (0.48) and
  // checks again at the fifth (0.60).
  if (run.isReverse) {
    run.cooldown += h;
    if (run.cooldown <= ReverseCooldown) {
      checkTurn = false;
    } else {
      run.isReverse = false;
      run.cooldown = 0;
    }
  }
  if (checkTurn && engine::Vector3::Angle(m, simRot) > TurnAngle) {
    simRot = -simRot;
    run.isReverse = true;
  }

  prevPos = simPos;
  const float dist = engine::Vector3::Distance(simPos, q.transform().position());
  if (q.pauseTime > 0 && !haveParent) {
    if (!simStopping && dist <= simSpeed * simSpeed / (2 * deceleration)) {
      simStopping = true;
      simTargetSpeed = 0;
    }
    // Adding the pause can end the run: at 12 s of 15, a pause of 5 gives 17, and the vehicle is
    // handed over just as it leaves the point.
    if (simStopping && simSpeed <= StoppedSpeed) {
      simStopping = false;
      // The pause passes on the simulation's clock instead of being waited.
      simTime += q.pauseTime;
      simTargetSpeed = baseSpeed * q.moveSpeedMultiplier;
      ResetSimRotations();
      if (haveChild && trainChild) trainChild->SetNextPointChild();
    }
  } else if (!simStopping && dist < lookaheadDistance) {
    simTargetSpeed = baseSpeed * q.moveSpeedMultiplier;
    ResetSimRotations();
  }
}

// t and nextPointIndex need no copying, as the simulation worked on them directly. A vehicle
// caught braking keeps its target of 0, and the live loop finishes the stop.
void TrafficVehicleController::HandOverSimulation() {
  stopping = simStopping;
  targetSpeed = simTargetSpeed;
  currentSpeed = simSpeed;
  transform().SetPosition(simPos);
  TurnTo(simRot);
  if (haveChild && trainChild) trainChild->SimulateTimeTrainFinal();
}

void TrafficVehicleController::SimulateTime(float seconds) {
  // Set even for a wagon, which then returns: SimulateTimeTrainFinal places it at simPos, and one
  // that was never moved would otherwise land at the origin.
  simPos = transform().position();
  if (seconds <= 0 || haveParent) return;
  SimulationRun run;
  while (simTime < seconds) SimulationStepOnce(SimulationStep, run);
  HandOverSimulation();
}

engine::Routine TrafficVehicleController::SimulateTimeSpread(float seconds, int stepsPerFrame) {
  simPos = transform().position();
  if (seconds <= 0 || haveParent) co_return;
  SimulationRun run;
  int steps = 0;
  while (simTime < seconds) {
    SimulationStepOnce(SpreadSimulationStep, run);
    if (++steps % stepsPerFrame == 0 && simTime < seconds) co_await engine::NextFrame();
  }
  HandOverSimulation();
}

// Moves this wagon and, by recursion, those behind it at the leader's speed. Points are passed by
// the look-ahead alone, without their pauses or speed multipliers.
void TrafficVehicleController::SimulateTimeTrain(float parentSpeed) {
  if (parentSpeed <= 0) return;
  currentSpeed = parentSpeed;
  if (haveParent && trainParent) manualReverse = trainParent->manualReverse;
  Advance(SimulationStep, parentSpeed);
  simPos = EvaluateSplinePosition(t);
  simRot = EvaluateSplineTangent(t);
  if (engine::Vector3::Distance(simPos, PointAt(nextPointIndex).transform().position()) < lookaheadDistance) {
    const int old = nextPointIndex;
    nextPointIndex = GetNextIndex(old, Step(), PointCount());
    if (PointAt(manualReverse ? old : nextPointIndex).trainReposition) Reposition(simPos);
  }
  if (haveChild && trainChild) trainChild->SimulateTimeTrain(parentSpeed);
}

void TrafficVehicleController::SimulateTimeTrainFinal() {
  for (TrafficVehicleController* wagon = this; wagon;) {
    wagon->transform().SetPosition(wagon->simPos);
    wagon->TurnTo(wagon->simRot);
    if (wagon->trainParent) wagon->manualReverse = wagon->trainParent->manualReverse;
    wagon = wagon->haveChild ? wagon->trainChild.get() : nullptr;
  }
}
