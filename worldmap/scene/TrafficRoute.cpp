/*
 * Lends out a route's sampled spline, clears its vehicles and decides whether it can be driven.
 * The cache is built lazily, so a route without a spline yields null and a later call tries again.
 */
#include "worldmap/scene/TrafficRoute.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "worldmap/scene/TrafficVehicleController.h"

const TrafficSplineCache* TrafficRoute::GetSplineCache() {
  if (!splineCache_ && splineContainer) splineCache_ = std::make_unique<TrafficSplineCache>(*splineContainer);
  return splineCache_.get();
}

void TrafficRoute::RemoveVehicles() {
  for (const auto& vehicle : vehicleCollection)
    if (vehicle) engine::Object::DestroyImmediate(&vehicle->gameObject());
  // The references left behind point at destroyed vehicles, so the list is emptied with them.
  vehicleCollection.clear();
  editorSliderValue = 0;
}

bool TrafficRoute::CheckDrivable() const {
  const std::string name = "[Traffic] Route '" + gameObject().name() + "' ";
  if (!splineContainer || splineContainer->splines.empty()) {
    engine::Log::Error(name + "has no spline: no vehicle drives it.");
    return false;
  }
  if (routePoints.size() < 2) {
    engine::Log::Error(name + "has fewer than two points: no vehicle drives it.");
    return false;
  }
  for (const auto& point : routePoints)
    if (!point) {
      engine::Log::Error(name + "has a missing point: no vehicle drives it.");
      return false;
    }
  // Written as a negated comparison so that a NaN length is refused along with zero and negative
  // ones.
  if (!(splineContainer->CalculateLength() > 0)) {
    engine::Log::Error(name + "has a spline of no length: no vehicle drives it.");
    return false;
  }
  return true;
}
