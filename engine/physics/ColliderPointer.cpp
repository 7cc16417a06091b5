/*
 * Turns input samples into press and release callbacks on the collider under the pointer. The
 * first enabled collider subscribes Process to the input; a press stores what Pick finds, and the
 * release goes to that stored collider, wherever the pointer is by then.
 */
#include "engine/physics/ColliderPointer.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The collider of the current press; main thread only.
Ref<Collider>& Pressed() {
  static Ref<Collider> pressed;
  return pressed;
}

// To the enabled handlers on the collider's object, as they were when the event began.
void Send(Collider& collider, void (IColliderPointerHandler::*callback)()) {
  std::vector<Ref<Component>> handlers;
  for (auto* handler : collider.gameObject().GetComponents<IColliderPointerHandler>())
    if (auto* c = dynamic_cast<Component*>(handler); c && c->enabled()) handlers.emplace_back(c);
  // Each handler is tested again before its call, since an earlier callback may have destroyed it.
  for (auto& h : handlers)
    if (h) (dynamic_cast<IColliderPointerHandler*>(h.get())->*callback)();
}

}  // namespace

Collider* ColliderPointer::Pick(Vector2 screenPosition) {
  std::vector<Camera*> cameras = Camera::allCameras();
  // Stable, so cameras of equal depth keep the order of allCameras.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
  for (Camera* cam : cameras) {
    const Rect r = cam->pixelRect();
    if (!r.Contains(screenPosition)) continue;
    RaycastHit hit;
    if (Physics::Raycast(cam->ScreenPointToRay(screenPosition), hit, cam->farClipPlane,
                         cam->cullingMask & Physics::DefaultRaycastLayers)) {
      return hit.collider;
    }
  }
  return nullptr;
}

void ColliderPointer::Process() {
  Ref<Collider>& pressed = Pressed();
  // The press is handled before the release, so a tap that falls within one sample still delivers
  // both.
  if (Input::GetPointerDown()) {
    pressed = Ref<Collider>(Pick(Input::pointerPosition()));
    if (pressed) Send(*pressed, &IColliderPointerHandler::OnMouseDown);
  }
  if (Input::GetPointerUp()) {
    // The slot is emptied before any callback runs, so one press gives at most one release.
    Ref<Collider> released = std::exchange(pressed, Ref<Collider>());
    if (!released) return;
    Send(*released, &IColliderPointerHandler::OnMouseUp);
    // OnMouseUp may have destroyed the collider, hence the second test.
    if (released && Pick(Input::pointerPosition()) == released.get()) {
      Send(*released, &IColliderPointerHandler::OnMouseUpAsButton);
    }
  }
}

void ColliderPointer::EnsureInstalled() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  Input::Sampled.Subscribe([] { Process(); });
}

}  // namespace engine
