#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}  // namespace engine

// Rays through screen points, for taps on objects in a top-down view.
class CameraRaycaster {
 public:
  // The point `at` along the last ray, kept for drawing and debugging.
  static inline engine::Vector3 lastRayPosition;

  // The ray through `screenPoint` from the camera's near clip plane; remembers the point `at` along it.
  static engine::Ray Raycast(const engine::Camera& camera, engine::Vector2 screenPoint, float at);
  // The same with the scene's main camera; a ray from the origin along z without one.
  static engine::Ray Raycast(engine::Vector2 screenPoint, float at);
};
