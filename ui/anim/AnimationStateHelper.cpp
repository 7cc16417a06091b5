/*
 * Hooks both clip markers at construction, so each one raises its matching event.
 */
#include "ui/anim/AnimationStateHelper.h"

AnimationStateHelper::AnimationStateHelper() {
  OnAnimationEvent("AnimationStart", [this](const engine::AnimationEvent&) { AnimationStart(); });
  OnAnimationEvent("AnimationEnd", [this](const engine::AnimationEvent&) { AnimationEnd(); });
}
