#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

// A screen point as adb's input commands take it: pixels from the top left.
struct QaAdbPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const QaAdbPoint&, const QaAdbPoint&) = default;
};

// On-screen positions for the QA trace in adb coordinates, so that the harness can tap or drag by them.
class QaTraceLayout {
 public:
  // x unchanged and y = screen height - the engine's y (origin at the bottom left), both rounded to the
  // nearest integer, halves to the even one.
  static QaAdbPoint FromScreen(engine::Vector2 screen, float screenHeight);
  // The adb point of a world point through the camera at the current screen height; false (and 0,0) without
  // a camera or for a point behind it.
  static bool TryAdb(const engine::Camera* camera, engine::Vector3 world, QaAdbPoint& adb);
};
