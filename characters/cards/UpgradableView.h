#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
}

// The merge mark: a pulse that grows and returns after each pause, with a rhomb that bursts out and fades
// after every pulse (1.3 s a pulse with the defaults, the burst 0.5 s after it).
class UpgradableView : public engine::Component {
 public:
  float _growDuration = 0.5f;
  float _backDuration = 0.3f;
  float _rombDuration = 0.5f;
  float _interval = 0.5f;
  float _scaleRange = 1.4f;
  float _rombScaleRange = 1.4f;
  engine::tween::Ease _growingEase = engine::tween::Ease::OutQuad;
  engine::tween::Ease _returnEase = engine::tween::Ease::InQuad;
  engine::Ref<engine::Transform> _tweenedTransform;
  engine::Ref<engine::ui::Image> _rombEffect;

  UpgradableView() = default;
  // A copy keeps the parts and settings; its start values are captured when it wakes and no tween runs.
  UpgradableView(const UpgradableView& other);

  void Show();
  // Pauses both tweens and deactivates the mark.
  void Hide();
  // Keeps the mark shown at rest: scales and colour restored, the rhomb hidden, both tweens paused.
  void StopAnimation();

  bool IsPulsing() const { return _animTween && _animTween->IsPlaying(); }
  bool IsRombBursting() const { return _rombTween && _rombTween->IsPlaying(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void RestoreRest();
  void StartRomb();
  void KillTweens();

  engine::Vector3 _startScale{1, 1, 1};
  engine::Vector3 _rombStartScale{1, 1, 1};
  engine::Color _startColor = engine::Color::white();
  engine::tween::TweenPtr _animTween;
  engine::tween::TweenPtr _rombTween;
};
