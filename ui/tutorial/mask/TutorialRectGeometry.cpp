/*
 * Measures rectangles across canvases and frames. One part projects two opposite corners of a
 * source through screen space into another rectangle's local space. The other samples a
 * rectangle's corners once a frame until layout and movement have died down. Nothing is kept
 * between calls, so the caller decides when to wait and when to convert.
 */
#include "ui/tutorial/mask/TutorialRectGeometry.h"

#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

bool MovedLittle(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 0.01f;
}

}  // namespace

engine::Camera* TutorialRectGeometry::GetCanvasCamera(const engine::RectTransform& rect) {
  engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvas(rect);
  if (!canvas || canvas->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera.get();
}

bool TutorialRectGeometry::TryWorldRectToLocal(const engine::RectTransform* source,
                                               const engine::RectTransform* dest, engine::Vector2& localMin,
                                               engine::Vector2& localMax) {
  localMin = localMax = engine::Vector2::zero();
  if (!source || !dest) return false;
  const auto corners = source->GetWorldCorners();
  const engine::Camera* sourceCamera = GetCanvasCamera(*source);
  const engine::Camera* destCamera = GetCanvasCamera(*dest);
  const engine::Vector2 screenMin = engine::ui::RectTransformUtility::WorldToScreenPoint(sourceCamera, corners[0]);
  const engine::Vector2 screenMax = engine::ui::RectTransformUtility::WorldToScreenPoint(sourceCamera, corners[2]);
  // The second conversion runs only if the first succeeds, so after a false result the outputs may
  // be half written and must not be used.
  return engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*dest, screenMin, destCamera,
                                                                              localMin) &&
         engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*dest, screenMax, destCamera,
                                                                              localMax);
}

engine::Task<> TutorialRectGeometry::WaitRectSettled(engine::RectTransform* target,
                                                     engine::CancellationToken token) {
  if (!target) co_return;
  const engine::Ref<engine::RectTransform> alive = target;
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Starting from infinity makes the first test count as movement, since there is no earlier
  // sample to compare with.
  engine::Vector3 lastMin{inf, inf, inf}, lastMax{inf, inf, inf};
  int still = 0;
  for (int test = 1; test <= kMaxTests; ++test) {
    // Pending layout is applied first, otherwise the corners could still be those from before a
    // change made this frame.
    engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
    const auto corners = alive->GetWorldCorners();
    still = MovedLittle(corners[0], lastMin) && MovedLittle(corners[2], lastMax) ? still + 1 : 0;
    lastMin = corners[0];
    lastMax = corners[2];
    // A rectangle at rest from the start has 3 still tests by test 4 but is held until test 6; one
    // last seen moving at test 10 ends the wait at test 13.
    if ((still >= 3 && test >= 6) || test == kMaxTests) co_return;
    co_await engine::EndOfFrame(token);
    // The target can be destroyed during the awaited frame, so the reference is checked again
    // before its corners are read.
    if (token.IsCancellationRequested() || !alive) co_return;
  }
}
