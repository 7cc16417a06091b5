/*
 * Start caches the animator, and each LateUpdate then hands it goal weights, positions and
 * rotations; without an animator the pass does nothing.
 */
#include "worldmap/scene/IKControl.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void IKControl::Start() {
  animator_ = gameObject().GetComponent<engine::Animator>();
}

void IKControl::OnAnimatorIK(int) {
  if (!animator_) return;
  engine::Animator& a = *animator_;
  using Goal = engine::AvatarIKGoal;
  // The master switch zeroes the weights of both feet and the head on each pass while it is off.
  if (!ikActive) {
    for (Goal goal : {Goal::RightFoot, Goal::LeftFoot}) {
      a.SetIKPositionWeight(goal, 0);
      a.SetIKRotationWeight(goal, 0);
    }
    a.SetLookAtWeight(0);
    return;
  }
  if (lookObj && ikHeadActive) {
    a.SetLookAtWeight(ikHeadWeight);
    a.SetLookAtPosition(lookObj->position());
  }
  // Both feet share this step. Position and rotation get the same weight, and the target's
  // transform is read anew on each pass, so a moving target is followed.
  const auto foot = [&a](Goal goal, const engine::Ref<engine::Transform>& target, bool active, float weight) {
    if (!target || !active) return;
    a.SetIKPositionWeight(goal, weight);
    a.SetIKRotationWeight(goal, weight);
    a.SetIKPosition(goal, target->position());
    a.SetIKRotation(goal, target->rotation());
  };
  foot(Goal::RightFoot, rightFootIK, ikRightFootActive, ikRightFootWeight);
  foot(Goal::LeftFoot, leftFootIK, ikLeftFootActive, ikLeftFootWeight);
}
