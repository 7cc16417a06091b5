#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// Points a character's head at an object and sets its feet on goal objects, each with its weight, once
// the frame's animation has stepped; an unset goal or a switched-off part is left to the animation.
class IKControl : public engine::Component {
 public:
  bool ikActive = false;
  bool ikHeadActive = false;
  float ikHeadWeight = 1;
  engine::Ref<engine::Transform> lookObj;
  bool ikRightFootActive = false;
  float ikRightFootWeight = 1;
  engine::Ref<engine::Transform> rightFootIK;
  bool ikLeftFootActive = false;
  float ikLeftFootWeight = 1;
  engine::Ref<engine::Transform> leftFootIK;

  // One inverse-kinematics pass over the animator's goals.
  void OnAnimatorIK(int layerIndex);

 protected:
  void Start() override;
  void LateUpdate() override { OnAnimatorIK(0); }

 private:
  engine::Ref<engine::Animator> animator_;
};
