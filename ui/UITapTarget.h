#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

// A thing the player taps in the world rather than a button (a cup on the thimbles table, picked by a ray
// from the camera through the pointer). While it is enabled on an active object, the screen stack lists it
// among the buttons of the view it lies under, named `name` (its object's name when empty) and shown with
// `label`; a press on it taps the pointer at its point on `camera`'s screen (the scene's main camera when
// none is set), down in one frame and up in the next, as the player's finger does.
class UITapTarget final : public engine::Component {
 public:
  std::string name;
  std::string label;
  engine::Ref<engine::Camera> camera;

  // Where the object stands on the camera's screen; nullopt without a camera or behind it.
  std::optional<engine::Vector2> ScreenPoint() const;
  // Queues the pointer's press and release there; false when it has no point on the screen.
  bool Tap() const;
};
