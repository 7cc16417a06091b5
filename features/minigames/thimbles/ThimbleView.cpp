/*
 * Waits for the player to press a cup by polling the pointer once a frame and casting a ray from
 * the camera through it.
 */
#include "features/minigames/thimbles/ThimbleView.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace Thimbles_MiniGame {

engine::Task<std::int32_t> ThimbleView::WaitForClickThimble(engine::CancellationToken token) {
  engine::Ref<ThimbleView> self(this);
  while (true) {
    engine::Wait frame = engine::NextFrame(token);
    co_await frame;
    // A view destroyed during the wait ends it as a cancellation, before its members are read.
    if (!self) throw engine::OperationCanceled();
    if (IsClicked()) co_return _thimbleNumber;
  }
}

bool ThimbleView::IsClicked() {
  if (engine::Input::GetMouseButtonDown(0)) return CheckRaycastHit();
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
    return CheckRaycastHit();
  return false;
}

bool ThimbleView::CheckRaycastHit() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  if (!_mainCamera || !_collider) return false;
  engine::Vector3 point = engine::Input::mousePosition();
  // While a finger is down, its position replaces the mouse position.
  if (engine::Input::touchCount() > 0) {
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    point = {touch.x, touch.y, 0};
  }
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(_mainCamera->ScreenPointToRay(point), hit)) return false;
  // Only the collider the ray reports counts, so an object in front of the cup blocks the press.
  return hit.collider == _collider.get();
}

}  // namespace Thimbles_MiniGame
