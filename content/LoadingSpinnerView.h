#pragma once

#include <string>

#include "content/ILoadingSpinnerView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

// The overlay object: active while the spinner shows or input is locked; its transparency group is clear
// unless the spinner shows, so a lock alone still catches touches without drawing anything.
class LoadingSpinnerView final : public engine::Component, public ILoadingSpinnerView {
 public:
  // The overlay object; the component's own object when empty.
  engine::Ref<engine::GameObject> _root;
  engine::ui::CanvasGroup* _canvasGroup = nullptr;

  void Start() override;
  void SetVisible(bool visible) override;
  void SetInputLocked(bool locked) override;

  bool IsVisibleFlag() const { return _visible; }
  bool IsInputLockedFlag() const { return _inputLocked; }

  // A full-screen overlay with a dimmed backdrop and the spinner sprite in the middle, on a canvas above
  // everything.
  static engine::Template MakeTemplate();

 private:
  void Apply();

  bool _visible = false;
  bool _inputLocked = false;
};
