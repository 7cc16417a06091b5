/*
 * Both overloads overwrite lastRayPosition, which therefore belongs to whichever call came last.
 */
#include "worldmap/camera/CameraRaycaster.h"

#include "engine/camera/Camera.h"

engine::Ray CameraRaycaster::Raycast(const engine::Camera& camera, engine::Vector2 screenPoint, float at) {
  const engine::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  lastRayPosition = ray.GetPoint(at);
  return ray;
}

engine::Ray CameraRaycaster::Raycast(engine::Vector2 screenPoint, float at) {
  if (const engine::Camera* camera = engine::Camera::main()) return Raycast(*camera, screenPoint, at);
  // With no main camera, an `at` of 5 gives the point (0, 0, 5).
  const engine::Ray ray({0, 0, 0}, {0, 0, 1});
  lastRayPosition = ray.GetPoint(at);
  return ray;
}
