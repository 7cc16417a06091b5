#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Thimbles_MiniGame {

// One cup of the thimbles table: it knows its number and tells when the player touched its collider.
class ThimbleView : public engine::Component {
 public:
  std::int32_t _thimbleNumber = 0;
  engine::Ref<engine::Collider> _collider;
  // The picking camera; the scene's main camera on first use when the template sets none.
  engine::Ref<engine::Camera> _mainCamera;

  void SetupThimbleView(std::int32_t thimbleNumber) { _thimbleNumber = thimbleNumber; }
  std::int32_t ThimbleNumber() const { return _thimbleNumber; }
  // Checks once a frame from the next one on; ends with its number at the first touch on the collider, or
  // with a cancellation.
  engine::Task<std::int32_t> WaitForClickThimble(engine::CancellationToken token);
  // A press of the primary mouse button or the first touch began this frame, on this cup.
  bool IsClicked();
  // The first collider that a ray from the camera through the pointer meets is this cup's.
  bool CheckRaycastHit();
};

}  // namespace Thimbles_MiniGame
