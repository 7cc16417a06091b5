#pragma once

#include "core/Pool.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "ui/UIPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The base of pooled floating popups: shown at a point, it grows from nothing, rises `moveTo` local units
// and tints by the gradient over `duration` scaled seconds, then goes back to its pool. The animation
// expects both its label and its image.
class MPopup : public PoolObject {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> image;
  float duration = 1;
  float moveTo = 100;
  float scaleTo = 1;
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Gradient gradient;

  void Show(const PopupData& data);
  // Caches the own transform once.
  virtual void Init();
  void OnPop() override;
  void OnPush() override;

 protected:
  MPopup() = default;
  MPopup(const MPopup&) = default;

  engine::Transform* _transform = nullptr;

 private:
  engine::Routine Animate(engine::Vector3 start);
  engine::RoutineHandle animation_;
};
