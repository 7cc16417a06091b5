#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Two curves read at the same time: (curveX at t, curveY at t).
class AnimationCurve2D {
 public:
  engine::AnimationCurve curveX;
  engine::AnimationCurve curveY;

  engine::Vector2 Evaluate(float t) const { return {curveX.Evaluate(t), curveY.Evaluate(t)}; }
};

// At its first run, turns its object in the world as its local rotation says.
class RotateOnStart : public engine::Component {
 public:
  bool setWorldRotationFromLocal = false;
  void Start() override;
};

// When created, places its object: the world position and rotation from the offsets, the local scale one
// or the scale offset.
class TransformOnAwake : public engine::Component {
 public:
  bool applyOffset = true;
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;
  engine::Vector3 scaleOffset;
  bool useNormalScale = true;
  void Awake() override;
};
