/*
 * Listens to the target screen from Awake until OnDestroy and drives the animator from its events;
 * either reference may be empty.
 */
#include "ui/BaseScreenAnimator.h"

#include "engine/animation/Animator.h"
#include "ui/UIScreen.h"

void BaseScreenAnimator::Awake() {
  if (targetScreen) targetScreen->OnEvent.Subscribe(this, &BaseScreenAnimator::OnScreenEvent);
}

void BaseScreenAnimator::OnDestroy() {
  if (targetScreen) targetScreen->OnEvent.UnsubscribeAll(this);
}

void BaseScreenAnimator::OnScreenEvent(const ScreenEvent& e) {
  if (!animator) return;
  if (e.type == ScreenEventType::AfterOpen) {
    animator->SetEnabled(true);
    animator->Play(openAnimation, 0, 0);
  } else if (e.type == ScreenEventType::BeforeClose) {
    // Other event types leave the animator as it is.
    animator->SetEnabled(false);
  }
}
