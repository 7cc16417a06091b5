#pragma once

#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

// Relays the "AnimationStart" and "AnimationEnd" markers of its object's clips to handlers that the
// view template wires up.
class AnimationStateHelper : public engine::Component, public engine::AnimationEventReceiver {
 public:
  AnimationStateHelper();

  engine::Event<> OnAnimationStart;
  engine::Event<> OnAnimationEnd;

  void AnimationStart() { OnAnimationStart.Raise(); }
  void AnimationEnd() { OnAnimationEnd.Raise(); }
};
