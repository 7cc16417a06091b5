#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

// A flash of a progress bar's fill and a punch of its root, played when the bar's colour is set. Both tweens die
// with the component.
class ProgressBarColorFlash : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fillImage;
  engine::Ref<engine::Transform> progressRoot;
  engine::Color flashColor = engine::Color::white();
  // The colour the fill fades back to; taken from the fill when the object awakes.
  engine::Color normalColor = engine::Color::white();
  float fadeDuration = 0.5f;
  float maxScale = 0.2f;
  float punchDuration = 0.25f;
  static constexpr int PunchVibrato = 5;
  static constexpr float PunchElasticity = 0.5f;

  // Nothing without a fill image; else stops a running flash, sets the root's scale to 1, shows the flash
  // colour fading back to the normal one and punches the root's scale.
  void AnimateProgress();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::tween::TweenPtr colorTween_;
  engine::tween::TweenPtr scaleTween_;
};
