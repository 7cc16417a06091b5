#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/SplineContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "worldmap/scene/TrafficSplineCache.h"

class TrafficVehicleController;

// A point of a traffic route: what a vehicle does when it gets there.
class TrafficPoint : public engine::Component {
 public:
  // The vehicle's target speed past this point: the route's base speed times this.
  float moveSpeedMultiplier = 1;
  // Above 0, a leading vehicle brakes to a stop here and waits this long.
  float pauseTime = 0;
  // Jumps a vehicle ahead along the spline (see TrafficVehicleController::SetNextPoint).
  bool trainReposition = false;
  // A leading vehicle passing here turns round.
  bool trainReverse = false;
  // Marker colour for the authoring tools.
  engine::Color pointColor{0, 1, 1, 1};
};

// Marks a wagon template; it has no behaviour.
class TrafficWagon : public engine::Component {};

// A traffic route: a spline and the points along it. Point 0 is the spawn point at the spline's start.
class TrafficRoute : public engine::Component {
 public:
  engine::Ref<engine::SplineContainer> splineContainer;
  float baseSpeed = 0.5f;
  std::vector<engine::Ref<TrafficPoint>> routePoints;
  // The vehicles on the route; each adds itself when initialised.
  std::vector<engine::Ref<TrafficVehicleController>> vehicleCollection;
  float editorSimTime = 0;
  float editorSliderValue = 0;

  // Built on the first call and shared by every vehicle of the route.
  const TrafficSplineCache* GetSplineCache();
  // Destroys every vehicle of the route at once.
  void RemoveVehicles();
  // A vehicle can drive the route: a spline of some length and at least two points, all present. Otherwise
  // logs why, naming the route, and answers false; the movement divides by the length and reads point 1.
  bool CheckDrivable() const;

 private:
  std::unique_ptr<TrafficSplineCache> splineCache_;
};
