#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

// Screen and input helpers of the UI, kept on a scene object for their static members. Main thread
// only: the static state below is shared by every caller.
class UIUtils : public engine::Component {
 public:
  // The corners the last UIExt::GetWorldCornersAsRect call wrote; reused so per-frame callers
  // allocate nothing.
  static std::array<engine::Vector3, 4> worldCorners;
  // When set, only these objects may take input; unset (everything may) at start.
  static std::optional<std::vector<engine::Ref<engine::GameObject>>> uiInputReceivers;

  // The UI hits of the last IsPointerOverUIObject call; reused by every call.
  static std::vector<engine::ui::RaycastResult> raycastResults;

  // Whether a UI element lies under the pointer (or under `position`, in screen pixels); false without a
  // current event system.
  static bool IsPointerOverUIObject();
  static bool IsPointerOverUIObject(engine::Vector2 position);

  // The larger of the screen's width and height, in pixels.
  static float ScreenMaxDimension();
  // True when no allow-list is set, else whether `go` is on it.
  static bool CanInteract(const engine::GameObject& go);
};
