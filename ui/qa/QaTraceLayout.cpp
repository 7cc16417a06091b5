/*
 * Projects world positions through a camera, then flips y to count from the top.
 */
#include "ui/qa/QaTraceLayout.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Transform.h"

// With a height of 1080, the point (100.5, 80) becomes 100,1000.
QaAdbPoint QaTraceLayout::FromScreen(engine::Vector2 screen, float screenHeight) {
  // nearbyint rounds halves to the even integer in the default rounding mode.
  return QaAdbPoint{static_cast<int>(std::nearbyint(screen.x)),
                    static_cast<int>(std::nearbyint(screenHeight - screen.y))};
}

bool QaTraceLayout::TryAdb(const engine::Camera* camera, engine::Vector3 world, QaAdbPoint& adb) {
  adb = QaAdbPoint{};
  if (!camera) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // Negative z lies behind the camera, where x and y are no usable position. Points in front but
  // beyond the screen's edges still pass.
  if (screen.z < 0.0f) return false;
  adb = FromScreen(engine::Vector2{screen.x, screen.y}, static_cast<float>(engine::Screen::height()));
  return true;
}

std::string QaTraceLayout::Point(const engine::Camera* camera, const engine::Transform* transform) {
  QaAdbPoint adb;
  if (!transform || !TryAdb(camera, transform->position(), adb)) return "off";
  return std::to_string(adb.x) + "," + std::to_string(adb.y);
}
