#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
class UIScreen;
struct ScreenEvent;

// Plays a screen's open animation each time the screen has opened, and stops the animator on close.
class BaseScreenAnimator : public engine::Component {
 public:
  engine::Ref<UIScreen> targetScreen;
  engine::Ref<engine::Animator> animator;
  std::string openAnimation = "open";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScreenEvent(const ScreenEvent& e);
};
