#pragma once

#include "engine/math/Vector2.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The rectangle arithmetic the screen cover's parts share.
class TutorialRectGeometry {
 public:
  // Settle frames a rectangle gets before its corners are used anyway.
  static constexpr int kMaxTests = 90;

  // Waits, testing once at the end of each frame, until the rectangle has stood still (corners moving less
  // than 0.1) for 3 frames in a row, from the 6th test on, or 90 tests passed; at once without a rectangle.
  // A cancellation ends the wait with the cancellation.
  static engine::Task<> WaitRectSettled(engine::RectTransform* target, engine::CancellationToken token);
  // The source's bottom-left and top-right corners in `dest`'s local rectangle space, through the screen
  // as each one's canvas camera shows it; false when either is missing or a conversion fails.
  static bool TryWorldRectToLocal(const engine::RectTransform* source, const engine::RectTransform* dest,
                                  engine::Vector2& localMin, engine::Vector2& localMax);
  // The world camera of the nearest canvas on or above the rectangle; none for an overlay canvas or none.
  static engine::Camera* GetCanvasCamera(const engine::RectTransform& rect);
};
