/*
 * Keeps two endless tweens going for the button: Awake finds the spark's parent rect, OnEnable
 * starts the turn and the spark loop, and OnDisable kills both. Either half is left out when its
 * object is not set.
 */
#include "features/passes/calendar/ui/PremiumButtonAnimation.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"

void PremiumButtonAnimation::Awake() {
  if (!_premiumSpark) return;
  _sparkParent = dynamic_cast<engine::RectTransform*>(_premiumSpark->parent());
  if (!_sparkParent) engine::Log::Error("[PremiumButtonAnimation] The spark needs a rect parent to sweep across.");
}

void PremiumButtonAnimation::OnEnable() {
  if (_prmiumEffect) {
    // A whole turn each time, not the shortest way back to the start.
    auto turn = engine::tween::DOLocalRotate(_prmiumEffect->transform(), {0, 0, -360}, _rotationDuration,
                                             engine::tween::RotateMode::FastBeyond360);
    turn->SetEase(engine::tween::Ease::Linear).SetLoops(-1);
    _rotationTween = turn;
  }
  if (_premiumSpark && _sparkParent) StartSparkLoop();
}

// Positions are fractions of the parent's width, measured when the loop starts: with a width of
// 200, -0.4 and 0.4 give a sweep from -80 to 80. One pass takes the 3 s pause plus the 1 s sweep
// by default.
void PremiumButtonAnimation::StartSparkLoop() {
  const float width = _sparkParent->rect().width;
  const float left = width * _sparkLeftNormalized;
  engine::RectTransform& spark = *_premiumSpark;
  spark.SetAnchoredPosition({left, spark.anchoredPosition().y});
  _sparkSequence = engine::tween::MakeSequence();
  auto sweep = engine::tween::DOAnchorPosX(spark, width * _sparkRightNormalized, _sparkMoveDuration);
  sweep->SetEase(engine::tween::Ease::InOutSine);
  _sparkSequence->AppendInterval(_sparkInterval)
      .Append(sweep)
      .AppendCallback([&spark, left] { spark.SetAnchoredPosition({left, spark.anchoredPosition().y}); });
  _sparkSequence->SetLoops(-1);
}

void PremiumButtonAnimation::OnDisable() {
  if (_rotationTween) _rotationTween->Kill();
  if (_sparkSequence) _sparkSequence->Kill();
  // IsAnimating tests these pointers, so killed tweens must also be dropped.
  _rotationTween = nullptr;
  _sparkSequence = nullptr;
}
