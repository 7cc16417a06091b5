/*
 * Runs an endless pulse on one transform and starts a rhomb burst at the end of each cycle. Awake
 * records the rest scales and colour, and every later state is computed from them or restored to
 * them. Show discards old tweens and builds a new pulse, whose step callback calls StartRomb. Hide
 * and StopAnimation only pause, while OnDisable kills both tweens.
 */
#include "characters/cards/UpgradableView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

UpgradableView::UpgradableView(const UpgradableView& other)
    : engine::Component(other),
      _growDuration(other._growDuration),
      _backDuration(other._backDuration),
      _rombDuration(other._rombDuration),
      _interval(other._interval),
      _scaleRange(other._scaleRange),
      _rombScaleRange(other._rombScaleRange),
      _growingEase(other._growingEase),
      _returnEase(other._returnEase),
      _tweenedTransform(other._tweenedTransform),
      _rombEffect(other._rombEffect) {}

void UpgradableView::Awake() {
  if (_tweenedTransform) _startScale = _tweenedTransform->localScale();
  if (_rombEffect) {
    _rombStartScale = _rombEffect->transform().localScale();
    _startColor = _rombEffect->color();
  }
}

void UpgradableView::RestoreRest() {
  if (_tweenedTransform) _tweenedTransform->SetLocalScale(_startScale);
  if (_rombEffect) {
    _rombEffect->transform().SetLocalScale(_rombStartScale);
    _rombEffect->SetColor(_startColor);
    _rombEffect->gameObject().SetActive(false);
  }
}

void UpgradableView::KillTweens() {
  // The member is emptied before Kill runs, so it no longer points at a tween that is being ended.
  if (_animTween) std::exchange(_animTween, nullptr)->Kill();
  if (_rombTween) std::exchange(_rombTween, nullptr)->Kill();
}

void UpgradableView::Show() {
  gameObject().SetActive(true);
  RestoreRest();
  KillTweens();
  if (!_tweenedTransform) return;
  engine::Ref<UpgradableView> self(this);
  // One repetition as one tween over its time: the wait, the grow and the return, each with its ease. The
  // scale is computed from the time, so every repetition starts from the start scale.
  const float wait = _interval, grow = _growDuration, back = _backDuration;
  const float length = wait + grow + back;
  // The getter and setter share this clock, which lives as long as the tween's callbacks do.
  auto clock = std::make_shared<float>(0.0f);
  auto pulse = engine::tween::To(
      [clock] { return *clock; },
      [self, clock, wait, grow, back](float t) {
        *clock = t;
        if (!self || !self->_tweenedTransform) return;
        float k = 1;
        // With the defaults, t = 0.75 is halfway through the grow: OutQuad gives 0.75 and the
        // scale is 1.3. At t = 1.15 the return is halfway, InQuad gives 0.25 and the scale is 1.3
        // again. The checks for a positive duration also prevent a division by zero.
        if (t > wait && t <= wait + grow && grow > 0)
          k = 1 + (self->_scaleRange - 1) * engine::tween::Evaluate(self->_growingEase, (t - wait) / grow);
        else if (t > wait + grow && back > 0)
          k = self->_scaleRange +
              (1 - self->_scaleRange) * engine::tween::Evaluate(self->_returnEase, (t - wait - grow) / back);
        self->_tweenedTransform->SetLocalScale(self->_startScale * k);
      },
      length, length);
  pulse->From(0.0f);
  // Linear keeps t equal to elapsed seconds; the easing is applied inside each phase, and a second
  // ease here would shift the phase borders.
  pulse->SetEase(engine::tween::Ease::Linear);
  // Minus one repeats without end, so the pulse runs until it is paused or killed.
  pulse->SetLoops(-1);
  pulse->OnStepComplete([self] {
    if (self) self->StartRomb();
  });
  pulse->SetTarget(*this);
  _animTween = pulse;
}

void UpgradableView::StartRomb() {
  // If _rombDuration exceeds one pulse, the last burst is still running here; ending it keeps two
  // sequences from driving the same rhomb.
  if (_rombTween) std::exchange(_rombTween, nullptr)->Kill();
  if (!_rombEffect) return;
  engine::ui::Image& romb = *_rombEffect;
  romb.gameObject().SetActive(true);
  engine::Ref<UpgradableView> self(this);
  auto burst = engine::tween::MakeSequence();
  burst->Append(engine::tween::DOScale(romb.transform(), _rombStartScale * _rombScaleRange, _rombDuration));
  // Joined rather than appended, so the fade runs during the growth and not after it.
  burst->Join(engine::tween::DOFade(romb, 0, _rombDuration));
  // Puts scale and colour back once the rhomb is faded out, ready for the next burst to start from
  // rest.
  burst->OnComplete([self] {
    if (!self || !self->_rombEffect) return;
    self->_rombEffect->transform().SetLocalScale(self->_rombStartScale);
    self->_rombEffect->SetColor(self->_startColor);
    self->_rombEffect->gameObject().SetActive(false);
  });
  burst->SetTarget(*this);
  _rombTween = burst;
}

void UpgradableView::Hide() {
  if (_animTween) _animTween->Pause();
  if (_rombTween) _rombTween->Pause();
  gameObject().SetActive(false);
}

void UpgradableView::StopAnimation() {
  // The paused tweens stay paused after this; Show replaces them with new ones instead of
  // resuming.
  gameObject().SetActive(true);
  RestoreRest();
  if (_animTween) _animTween->Pause();
  if (_rombTween) _rombTween->Pause();
}

void UpgradableView::OnDisable() {
  KillTweens();
}
