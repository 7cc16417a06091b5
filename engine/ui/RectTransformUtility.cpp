/*
 * Converts between screen points, world points and the local space of rects. The hit tests build
 * on each other: containment needs the local point, which needs the world point where a ray meets
 * the rect's plane, and a failure at either step returns false without writing the output. The
 * screen rectangle and the relative bounds go the other way and grow a box around world corners.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRectOf(const RectTransform& rect) {
  const Canvas* canvas = Canvas::FindCanvas(rect);
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  // Starts inside out, so the first corner replaces all four values. A rotated rect yields the
  // upright box around it.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& corner : rect.GetWorldCorners()) {
    const Vector2 s = WorldToScreenPoint(camera, corner);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  Ray ray;
  if (camera) {
    ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  } else {
    // For a rect lying at z 0 the ray starts 100 units in front, so enter is 100 and the hit keeps
    // the screen x and y.
    ray.origin = {screen.x, screen.y, -100};
    ray.direction = Vector3::forward();
  }
  const Plane plane(rect.rotation() * Vector3::back(), rect.position());
  float enter = 0;
  const float denom = Vector3::Dot(ray.direction, plane.normal);
  if (std::abs(denom) < 1e-6f) return false;
  // Turning the normal round flips the sign above and below the line, so a rect is hit from behind
  // as well as from the front.
  enter = -(Vector3::Dot(ray.origin, plane.normal) + plane.distance) / denom;
  if (enter < 0) return false;
  world = ray.origin + ray.direction * enter;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  // Solved in the rect's plane from its x and y axes alone, so a flat depth scale (a button pressed to
  // (0.95, 0.95, 0)) leaves the point well defined where the full inverse matrix would not exist.
  const Vector3 right = rect.TransformVector({1, 0, 0});
  const Vector3 up = rect.TransformVector({0, 1, 0});
  const Vector3 d = world - rect.position();
  // Solves d = x * right + y * up through dot products. With right (2, 0, 0), up (0, 2, 0) and d
  // (10, 6, 0), rr and uu are 4, ru is 0, det is 16, dr is 20 and du is 12, which gives (5, 3).
  const float rr = Vector3::Dot(right, right);
  const float uu = Vector3::Dot(up, up);
  const float ru = Vector3::Dot(right, up);
  const float det = rr * uu - ru * ru;
  // det nears 0 when an axis has shrunk to nothing or both point the same way. A uniform scale s
  // gives s to the fourth power, so below about 0.001 there is no answer.
  if (std::abs(det) < 1e-12f) return false;
  const float dr = Vector3::Dot(d, right);
  const float du = Vector3::Dot(d, up);
  local = {(dr * uu - du * ru) / det, (du * rr - dr * ru) / det};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  const Rect r = rect.rect();
  // All four edges count as inside, so a point on a border shared by two rects lies in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root,
                                                                  const Transform& child) {
  bool any = false;
  Vector3 lo, hi;
  const Matrix4x4 toRoot = root.worldToLocalMatrix();
  // The lambda is handed to itself because it cannot name itself while its auto type is being
  // deduced. Transforms that are not rects add no corners, but their children are still visited.
  auto visit = [&](auto&& self, const Transform& t) -> void {
    if (t.IsRectTransform())
      for (const Vector3& w : static_cast<const RectTransform&>(t).GetWorldCorners()) {
        const Vector3 p = toRoot.MultiplyPoint3x4(w);
        // The first corner sets both ends; growing from the initial lo and hi would pull an
        // unrelated point into the box.
        if (!any) {
          lo = hi = p;
          any = true;
        } else {
          lo = Vector3::Min(lo, p);
          hi = Vector3::Max(hi, p);
        }
      }
    for (const Transform* c : t.children()) self(self, *c);
  };
  visit(visit, child);
  if (!any) return Bounds(Vector3::zero(), Vector3::zero());
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace engine::ui
