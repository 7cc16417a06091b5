/*
 * Two behaviours that set their object's transform once, in Start or in Awake.
 */
#include "core/view/TransformBehaviours.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

void RotateOnStart::Start() {
  // Drops the parent's turn: local 30° under a parent at 90° about the same axis goes from 120° to
  // 30° in the world.
  if (setWorldRotationFromLocal) transform().SetRotation(transform().localRotation());
}

void TransformOnAwake::Awake() {
  if (!applyOffset) return;
  engine::Transform& t = transform();
  t.SetPosition(positionOffset);
  t.SetEulerAngles(rotationOffset);
  t.SetLocalScale(useNormalScale ? engine::Vector3{1, 1, 1} : scaleOffset);
}
