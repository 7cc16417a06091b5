/*
 * Shows and hides the clouds in two ways, by animator clips or by fading the canvas group's alpha,
 * each with a task to await. The clip methods wait for the length of their clip. The fades share
 * _fade, and starting a new one kills the one before it.
 */
#include "worldmap/globalmap/GlobalMapCloudsAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

engine::Task<> GlobalMapCloudsAnimation::ShowCloudsAnimation() {
  if (_animator) _animator->Play(ShowCloudsAnimationName);
  return WaitClip(_showCloudsAnimationClip);
}

engine::Task<> GlobalMapCloudsAnimation::HideCloudsAnimation() {
  // A running fade would keep changing the alpha, and an earlier fade-out may have left it at 0,
  // which would hide the clip.
  if (_fade) _fade->Kill();
  if (_canvasGroup) _canvasGroup->alpha = 1;
  if (_animator) _animator->Play(HideCloudsAnimationName);
  return WaitClip(_hideCloudsAnimationClip);
}

engine::Task<> GlobalMapCloudsAnimation::HideAnimation() { return Fade(0, _fadeOutDuration); }

engine::Task<> GlobalMapCloudsAnimation::ShowAnimationAsync(float duration) { return Fade(1, duration); }

void GlobalMapCloudsAnimation::OnDestroy() {
  if (_fade) _fade->Kill();
}

engine::Task<> GlobalMapCloudsAnimation::Fade(float to, float duration) {
  if (_fade) _fade->Kill();
  if (!_canvasGroup) co_return;
  _fade = engine::tween::DOFade(*_canvasGroup, to, duration);
  _fade->SetEase(engine::tween::Ease::Linear);
  // The local copy keeps this tween alive for the wait, since a later fade replaces the member.
  const std::shared_ptr<engine::tween::Tween> fade = _fade;
  co_await fade->AwaitForCompletion();
}

engine::Task<> GlobalMapCloudsAnimation::WaitClip(const std::shared_ptr<engine::AnimationClip>& clip) {
  const float seconds = clip ? clip->length : 0.0f;
  co_await engine::Delay(seconds);
}
