#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}  // namespace engine

// One step of a scripted camera flight: from `Start` to `End` over `Time` seconds, then a rest of `Delay`;
// the position eases by `PositionCurve`, the normalised zoom follows `ZoomCurve` (both over 0..1).
struct CameraTransition {
  engine::Ref<engine::Transform> Start;
  engine::Ref<engine::Transform> End;
  float Time = 1;
  float Delay = 0;
  engine::AnimationCurve PositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ZoomCurve = engine::AnimationCurve::Constant(0, 1, 1);
};
