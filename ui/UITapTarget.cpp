#include "ui/UITapTarget.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

std::optional<engine::Vector2> UITapTarget::ScreenPoint() const {
  const engine::Camera* eye = camera ? camera.get() : engine::Camera::main();
  if (!eye) return std::nullopt;
  const engine::Vector3 at = eye->WorldToScreenPoint(transform().position());
  if (at.z < 0) return std::nullopt;
  return engine::Vector2{at.x, at.y};
}

bool UITapTarget::Tap() const {
  const std::optional<engine::Vector2> at = ScreenPoint();
  if (!at) return false;
  // The input takes one press of a button a frame: the release waits for the next one.
  engine::Input::QueueMouseButton(0, true, *at);
  engine::Input::QueueMouseButton(0, false, *at);
  return true;
}
