#include "core/UIUtils.h"

#include <algorithm>

#include "engine/camera/Screen.h"

std::array<engine::Vector3, 4> UIUtils::worldCorners{};
std::optional<std::vector<engine::Ref<engine::GameObject>>> UIUtils::uiInputReceivers;

float UIUtils::ScreenMaxDimension() {
  return static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
}

bool UIUtils::CanInteract(const engine::GameObject& go) {
  if (!uiInputReceivers) return true;
  return std::any_of(uiInputReceivers->begin(), uiInputReceivers->end(),
                     [&go](const engine::Ref<engine::GameObject>& receiver) { return receiver == &go; });
}
