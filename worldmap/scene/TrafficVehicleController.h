#pragma once

#include "engine/math/SplineContainer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"

class TrafficPoint;
class TrafficRoute;
class TrafficSplineCache;

// Moves one vehicle, or one wagon of a train, along its route every frame: it approaches its target speed,
// takes the speed of each point it passes, brakes to a stop and waits at a pause point, turns round at a
// reverse point and jumps ahead at a reposition point. A wagon with a parent follows it: it takes the
// parent's speed and direction and passes points by the look-ahead alone. A fresh vehicle is first
// fast-forwarded by its simulation time, so that a route starts with its traffic already spread along it.
class TrafficVehicleController : public engine::Component {
 public:
  static constexpr float SimulationStep = 0.02f;
  static constexpr float SpreadSimulationStep = 0.12f;
  static constexpr int SpreadStepsPerFrame = 150;
  static constexpr float StoppedSpeed = 0.005f;
  static constexpr float TurnAngle = 135;
  static constexpr float ReverseCooldown = 0.5f;
  static constexpr float MaxTimeShift = 1000;

  engine::Ref<engine::SplineContainer> splineContainer;
  const TrafficSplineCache* splineCache = nullptr;
  float splineLength = 0;
  float t = 0;
  float baseSpeed = 0;
  float currentDistance = 0;
  float targetSpeed = 0;
  float currentSpeed = 0;
  float acceleration = 0.2f;
  float deceleration = 0.2f;
  engine::RoutineHandle moveRoutine;
  engine::Ref<TrafficRoute> route;
  float speedInterpolation = 0;
  bool reverse = false;
  bool manualReverse = false;
  bool noTurn = false;
  bool stopping = false;
  engine::Ref<TrafficVehicleController> trainParent;
  engine::Ref<TrafficVehicleController> trainChild;
  bool haveParent = false;
  bool haveChild = false;
  int nextPointIndex = 1;
  float lookaheadDistance = 0.7f;
  float simTime = 0;
  float simSpeed = 0;
  float simTargetSpeed = 0;
  int simPointIndex = 1;
  bool simStopping = false;
  engine::Vector3 simPos;
  engine::Vector3 simRot;
  engine::Vector3 prevPos;
  engine::Vector3 lastMovementDir{0, 0, 1};
  float simT = 0;
  float timeGap = 0;
  float simulateSeconds = 0;

  // Puts the vehicle on `route`, settles its departure gap against the simulation time, fast-forwards a
  // single vehicle and starts the movement. False, with the route's fault logged, when no vehicle can drive
  // the route (TrafficRoute::CheckDrivable); the vehicle then stays where it is.
  bool Initialize(TrafficRoute& route, float simulateSeconds, float timeGap, bool isTrain);
  // For each wagon of a train once all are linked, from the first created to the leader.
  void TrainInitialization();

  // Fast-forwards a leader (and through it its wagons) by `seconds` in fixed steps, then hands the result to
  // the live movement.
  void SimulateTime(float seconds);
  void SetNextPoint();
  void SetNextPointChild();
  static int GetNextIndex(int current, int step, int count) { return (current + step + count) % count; }
  engine::Vector3 EvaluateSplinePosition(float t) const;
  engine::Vector3 EvaluateSplineTangent(float t) const;
  // Moves `speed` towards `target` by `rate` × `step` at most.
  static float ApproachSpeed(float speed, float target, float acceleration, float deceleration, float step);

 private:
  // State of a simulation that lasts across its steps.
  struct SimulationRun {
    bool isReverse = false;
    float cooldown = 0;
  };

  void PrepareSimulation();
  engine::Routine MoveAlongSpline(float gap);
  engine::Routine SimulateTimeSpread(float seconds, int stepsPerFrame);
  void SimulationStepOnce(float h, SimulationRun& run);
  void HandOverSimulation();
  void SimulateTimeTrain(float parentSpeed);
  void SimulateTimeTrainFinal();
  void ResetSimRotations();
  void Advance(float step, float speed);
  int Step() const { return manualReverse ? -1 : 1; }
  int PointCount() const;
  const TrafficPoint& PointAt(int index) const;
  // The jump of a reposition point, measured from `from` to the present next point.
  void Reposition(engine::Vector3 from);
  void TurnTo(engine::Vector3 direction);
};
