#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

DROMAK_ENUM(EAnimationInOutType, std::int32_t, Scaling = 0, Fading = 1)

// The rotating rays behind rewards and claim buttons: one timed play that comes in and goes out, or an
// endless turn while a reward waits. The tweens run on scaled time and are not tied to the object's life:
// the owner calls StopLoop or Hide before it goes.
class FXAnimator : public engine::Component {
 public:
  engine::Ref<engine::Transform> _pivot;
  engine::Ref<engine::ui::CanvasGroup> _raysCanvasGroup;
  // Degrees per second about the local Z axis.
  float _rotationSpeed = 100;
  float _duration = 4;
  float _fadeInDuration = 1;
  float _fadeOutDuration = 1;
  bool _playOnStart = false;
  bool _playOnEnable = false;
  EAnimationInOutType _fadeType = EAnimationInOutType::Scaling;

  // A play shorter than its fade in and out together is refused with an information line and leaves a
  // running play alone; otherwise the running play stops where it stands and this one starts.
  void Play(float rotationSpeed, float duration, float fadeInDuration, float fadeOutDuration);
  void PlayDefault();
  // Not kept: Hide and StopLoop leave a pending delayed play alone.
  void PlayWithDelay(float delay);
  void Hide();
  void PlayLoop();
  void StopLoop();

  const engine::tween::SequencePtr& sequence() const { return _sequence; }
  const engine::tween::TweenPtr& loopingRotation() const { return _loopingRotation; }
  const engine::tween::TweenPtr& loopingPulse() const { return _loopingPulse; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void SetRaysAlpha(float alpha);
  void ResetPivot(bool active);

  engine::tween::SequencePtr _sequence;
  engine::tween::TweenPtr _loopingRotation;
  engine::tween::TweenPtr _loopingPulse;
};
