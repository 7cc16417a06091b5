/*
 * Derives a camera's viewport, aspect and plain-value view from its settings, its transform and
 * the current Screen size, and searches the scene for active cameras. The pixel rectangle comes
 * first: pixel sizes, the default aspect and the view are computed from it. No derived value is
 * kept, so a resize or a moved transform shows in the next call.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Clamps the edges, not the size, so a part hanging off the screen is cut: x −0.5 with width 1
  // gives edges 0 and 0.5, 270 pixels of 540.
  const float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
  const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const {
  return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
  return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
  if (aspectOverride_) return *aspectOverride_;
  const Rect r = pixelRect();
  // A viewport without height gives 1 instead of dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

CameraView Camera::View() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  v.fieldOfView = fieldOfView;
  v.nearClipPlane = nearClipPlane;
  v.farClipPlane = farClipPlane;
  v.aspect = aspect();
  v.pixelRect = pixelRect();
  return snapToPixels ? v.SnappedToPixels() : v;
}

Camera* Camera::main() {
  Camera* found = nullptr;
  // Asked by frames and by polled conditions: the search allocates nothing.
  Object::VisitComponents(
      false,
      [](Component* c, void* context) {
        auto* camera = ComponentCast<Camera>(c);
        if (!camera || !camera->enabled() || !camera->gameObject().activeInHierarchy() ||
            !camera->CompareTag(kMainCameraTag))
          return true;
        *static_cast<Camera**>(context) = camera;
        // False ends the visit at the first match.
        return false;
      },
      &found);
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cams;
  for (Camera* c : Object::FindObjectsOfType<Camera>()) {
    if (c->enabled() && c->gameObject().activeInHierarchy()) cams.push_back(c);
  }
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

}  // namespace engine
