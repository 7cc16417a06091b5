#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

// Loops one clip of a clip-based animation from a random start time, its speed drifting now and then to a
// random multiple of the clip's own speed, smoothly or at once, so that copies of one object never move in
// step.
class RandomAnimationController : public engine::Component {
 public:
  engine::Ref<engine::Animation> _animationComponent;
  std::string _animationName;
  bool _randomStartTimeEnabled = true;
  bool _randomSpeedEnabled = true;
  engine::Vector2 _speedRange{0.8f, 1.2f};
  engine::Vector2 _speedChangeIntervalRange{3, 8};
  bool _smoothSpeedChange = true;
  float _speedChangeDuration = 1.5f;

  void SetRandomStartTimeEnabled(bool enabled);
  void SetRandomSpeedEnabled(bool enabled);
  void SetSpeedRange(float min, float max);
  void ChangeSpeedImmediately(float multiplier);
  void ResetToOriginalSpeed();
  void RestartAnimation();

  float baseSpeed() const { return baseSpeed_; }
  // The clip's speed now, or 0 without a clip.
  float speed() const;
  bool speedChanging() const { return gliding_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PlayFromStart();
  void DrawTimer();
  void ChangeSpeed();

  engine::AnimationState* state_ = nullptr;
  float baseSpeed_ = 1;
  float _targetSpeed = 1;
  float _speedChangeTimer = 0;
  float _currentSpeedChangeInterval = 0;
  // The running speed glide, as a clock in the frame: from one multiplier to the target over the duration.
  bool gliding_ = false;
  float glideFrom_ = 1;
  float glideTime_ = 0;
};
