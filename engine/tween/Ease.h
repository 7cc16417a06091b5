#pragma once

namespace engine::tween {

// Robert Penner's easing equations. `Unset` means "the default ease" (OutQuad) where a tween takes one.
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of the Back eases.
inline constexpr float kBackOvershoot = 1.70158f;

// Eased share for t in 0..1 (clamped), single precision.
float Evaluate(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine::tween
