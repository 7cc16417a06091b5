#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
struct AnimationClip;
class Animator;
namespace ui {
class CanvasGroup;
}  // namespace ui
namespace tween {
class Tween;
}  // namespace tween
}  // namespace engine

// The full-screen cloud overlay that covers the hand-over between the board and the world map: its
// animator rolls the clouds in ("Show") and out ("Hide"), and its canvas group fades the whole overlay.
// Every wait runs on scaled game time.
class GlobalMapCloudsAnimation final : public engine::Component {
 public:
  static constexpr const char* ShowCloudsAnimationName = "Show";
  static constexpr const char* HideCloudsAnimationName = "Hide";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  float _fadeOutDuration = 1;
  // Their lengths are the durations of the two states.
  std::shared_ptr<engine::AnimationClip> _showCloudsAnimationClip;
  std::shared_ptr<engine::AnimationClip> _hideCloudsAnimationClip;

  // Plays "Show"; completes after its clip's length.
  engine::Task<> ShowCloudsAnimation();
  // Makes the overlay opaque and plays "Hide"; completes after its clip's length.
  engine::Task<> HideCloudsAnimation();
  // Fades the overlay out over `_fadeOutDuration`, linearly.
  engine::Task<> HideAnimation();
  // Fades the overlay in over `duration` seconds, linearly.
  engine::Task<> ShowAnimationAsync(float duration);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> Fade(float to, float duration);
  engine::Task<> WaitClip(const std::shared_ptr<engine::AnimationClip>& clip);

  std::shared_ptr<engine::tween::Tween> _fade;
};
