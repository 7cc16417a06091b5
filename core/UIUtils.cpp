/*
 * Holds the UI's shared static state and answers whether an object may take input and whether a
 * point lies over UI.
 */
#include "core/UIUtils.h"

#include "engine/input/Input.h"

#include <algorithm>

#include "engine/camera/Screen.h"

std::array<engine::Vector3, 4> UIUtils::worldCorners{};
std::optional<std::vector<engine::Ref<engine::GameObject>>> UIUtils::uiInputReceivers;

float UIUtils::ScreenMaxDimension() {
  return static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
}

bool UIUtils::CanInteract(const engine::GameObject& go) {
  // Unset and empty differ: an empty list that is set blocks every object.
  if (!uiInputReceivers) return true;
  return std::any_of(uiInputReceivers->begin(), uiInputReceivers->end(),
                     [&go](const engine::Ref<engine::GameObject>& receiver) { return receiver == &go; });
}

std::vector<engine::ui::RaycastResult> UIUtils::raycastResults;

bool UIUtils::IsPointerOverUIObject() {
  return IsPointerOverUIObject(engine::Input::pointerPosition());
}

bool UIUtils::IsPointerOverUIObject(engine::Vector2 position) {
  if (!engine::ui::EventSystem::current()) return false;
  // Old hits go first so the emptiness test sees just this raycast. The early return above leaves
  // them in place.
  raycastResults.clear();
  engine::ui::EventSystem::RaycastAll(position, raycastResults);
  return !raycastResults.empty();
}
