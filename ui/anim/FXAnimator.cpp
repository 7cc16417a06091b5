/*
 * A timed play is one sequence: a linear turn across its whole length, with a fade or scale in at
 * the start and out at the end. The loop instead uses two separate tweens, an endless turn and an
 * entrance that runs once. PlayLoop begins with StopLoop, which kills the handles of both kinds,
 * so the loop starts with no stored play still running.
 */
#include "ui/anim/FXAnimator.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

namespace tw = engine::tween;

namespace {

// Takes the handle by reference so that the caller's own handle is emptied too; an empty one is
// accepted.
void KillTween(engine::tween::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

}  // namespace

void FXAnimator::Start() {
  if (_playOnStart) PlayDefault();
}

void FXAnimator::OnEnable() {
  if (_playOnEnable) PlayDefault();
}

void FXAnimator::SetRaysAlpha(float alpha) {
  if (_raysCanvasGroup) _raysCanvasGroup->SetAlpha(alpha);
}

void FXAnimator::ResetPivot(bool active) {
  if (!_pivot) return;
  _pivot->gameObject().SetActive(active);
  // The turns add to the current rotation, so a play has to start from identity to begin at the
  // same angle.
  _pivot->SetLocalRotation(engine::Quaternion::identity());
}

void FXAnimator::Play(float rotationSpeed, float duration, float fadeInDuration, float fadeOutDuration) {
  // Fades of 1 and 1 second refuse a duration of 1.5, where the way out would start before the way
  // in had ended. A duration of exactly 2 passes, with the way out starting at 1.
  if (duration < fadeInDuration + fadeOutDuration) {
    engine::Log::Info(
        "FXAnimator: effect duration is too short (fadeInDuration + fadeOutDuration > duration)");
    return;
  }
  if (_sequence) _sequence->Kill();
  _sequence = tw::MakeSequence();
  ResetPivot(true);
  if (!_pivot) return;
  engine::Transform& pivot = *_pivot;
  // The angle is the total for the play: 100 degrees per second over 4 seconds is 400. The
  // additive mode keeps the part beyond a full turn.
  auto turn =
      tw::DOLocalRotate(pivot, {0, 0, rotationSpeed * duration}, duration, tw::RotateMode::LocalAxisAdd);
  turn->SetEase(tw::Ease::Linear);
  _sequence->Insert(0, turn);
  // A 4 second play with a 1 second way out starts it at 3, so it ends together with the turn.
  const float outAt = duration - fadeOutDuration;
  if (_fadeType == EAnimationInOutType::Fading) {
    // The fade starts from the current alpha, so the group must be transparent before it runs.
    SetRaysAlpha(0);
    if (_raysCanvasGroup) {
      auto in = tw::DOFade(*_raysCanvasGroup, 1, fadeInDuration);
      in->SetEase(tw::Ease::InOutCubic);
      auto out = tw::DOFade(*_raysCanvasGroup, 0, fadeOutDuration);
      out->SetEase(tw::Ease::InOutCubic);
      _sequence->Insert(0, in).Insert(outAt, out);
    }
  } else {
    pivot.SetLocalScale(engine::Vector3::zero());
    auto in = tw::DOScale(pivot, 1.0f, fadeInDuration);
    in->SetEase(tw::Ease::OutCubic);
    auto out = tw::DOScale(pivot, 0.0f, fadeOutDuration);
    out->SetEase(tw::Ease::InCubic);
    _sequence->Insert(0, in).Insert(outAt, out);
  }
}

void FXAnimator::PlayDefault() {
  Play(_rotationSpeed, _duration, _fadeInDuration, _fadeOutDuration);
}

void FXAnimator::PlayWithDelay(float delay) {
  auto delayed = tw::MakeSequence();
  // The delay may outlast the component, so the reference is tested when the callback runs, and a
  // destroyed component is passed over.
  delayed->AppendInterval(delay).AppendCallback([self = engine::Ref<FXAnimator>(this)] {
    if (self) self->PlayDefault();
  });
}

void FXAnimator::Hide() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  if (_pivot) _pivot->gameObject().SetActive(false);
}

void FXAnimator::PlayLoop() {
  StopLoop();
  ResetPivot(true);
  if (!_pivot) return;
  engine::Transform& pivot = *_pivot;
  // One turn takes 360 / speed seconds, 3.6 at speed 100. It ends at the angle it began with, so
  // the restart shows no jump.
  _loopingRotation =
      tw::DOLocalRotate(pivot, {0, 0, 360}, 360 / _rotationSpeed, tw::RotateMode::LocalAxisAdd);
  _loopingRotation->SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Restart);
  if (_fadeType == EAnimationInOutType::Fading) {
    SetRaysAlpha(0);
    if (_raysCanvasGroup) {
      // Has no loops set, so the rays come in once and then stay visible while the turn repeats.
      _loopingPulse = tw::DOFade(*_raysCanvasGroup, 1, _fadeInDuration);
      _loopingPulse->SetEase(tw::Ease::InOutCubic);
    }
  } else {
    pivot.SetLocalScale(engine::Vector3::zero());
    _loopingPulse = tw::DOScale(pivot, 1.0f, _fadeInDuration);
    _loopingPulse->SetEase(tw::Ease::OutBack);
  }
}

void FXAnimator::StopLoop() {
  engine::tween::TweenPtr sequence = _sequence;
  _sequence.reset();
  KillTween(sequence);
  KillTween(_loopingRotation);
  KillTween(_loopingPulse);
  if (_pivot) {
    // The resets follow the kills, as a live tween would write its own scale or angle over them.
    _pivot->SetLocalScale(engine::Vector3::one());
    _pivot->SetLocalRotation(engine::Quaternion::identity());
  }
  SetRaysAlpha(0);
  if (_pivot) _pivot->gameObject().SetActive(false);
}
