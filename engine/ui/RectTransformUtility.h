#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace engine::ui {

// Conversions between screen pixels (origin bottom-left) and rect spaces. A null camera means an overlay
// canvas, where world x, y are the screen point.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The ray through `screen` meets the rect's plane: false when parallel or behind the camera.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector3& world);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
  // The screen rectangle (pixels, y up) around the rect's corners as the canvas above it shows them; an
  // overlay canvas when there is none.
  static Rect ScreenRectOf(const RectTransform& rect);
  // Box in root's local space around the corners of child and every rect below it.
  static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
};

}  // namespace engine::ui
