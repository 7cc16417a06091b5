#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The premium button's decoration: an effect turning without end and a spark sweeping across the button
// every few seconds. Both run while the component is enabled.
class PremiumButtonAnimation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _prmiumEffect;
  engine::Ref<engine::RectTransform> _premiumSpark;
  float _rotationDuration = 2;
  float _sparkMoveDuration = 1;
  float _sparkInterval = 3;
  float _sparkLeftNormalized = -0.4f;
  float _sparkRightNormalized = 0.4f;

  bool IsAnimating() const { return _rotationTween || _sparkSequence; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSparkLoop();

  engine::tween::TweenPtr _rotationTween;
  engine::tween::SequencePtr _sparkSequence;
  engine::RectTransform* _sparkParent = nullptr;
};
