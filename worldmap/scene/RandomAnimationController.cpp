/*
 * Plays one looping clip and varies its speed over time. Start settles which clip is driven and
 * records its authored speed; from then on the speeds set here are multiples of that record.
 * Update runs two clocks off the frame time: a countdown to the next speed draw, and a glide that
 * carries the speed to the drawn target. Both act on the clip's state directly, so nothing moves
 * until Start has found one.
 */
#include "worldmap/scene/RandomAnimationController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

void RandomAnimationController::Awake() {
  if (!_animationComponent)
    _animationComponent = gameObject().GetComponentInChildren<engine::Animation>(true);
}

// A missing component or an unknown clip name logs an error and disables the component, leaving
// state_ null, which the other methods test before touching the clip.
void RandomAnimationController::Start() {
  if (!_animationComponent) {
    engine::Log::Error(
        "[RandomAnimationController] " + gameObject().name() + " has no animation: switched off.", this);
    SetEnabled(false);
    return;
  }
  // With no name set, the first clip's name is stored, since Play and IsPlaying go by name.
  if (_animationName.empty() && !_animationComponent->states().empty())
    _animationName = _animationComponent->states().front()->name();
  state_ = _animationComponent->GetState(_animationName);
  if (!state_) {
    engine::Log::Error("[RandomAnimationController] " + gameObject().name() + " has no clip \"" +
                           _animationName + "\": switched off.",
                       this);
    SetEnabled(false);
    return;
  }
  // Must be read before any speed change, or the multipliers would build on an already altered
  // speed.
  baseSpeed_ = state_->speed;
  state_->wrapMode = engine::WrapMode::Loop;
  PlayFromStart();
  if (_randomSpeedEnabled) DrawTimer();
}

float RandomAnimationController::speed() const {
  return state_ ? state_->speed : 0;
}

void RandomAnimationController::PlayFromStart() {
  if (!state_ || !_animationComponent) return;
  _animationComponent->Play(_animationName);
  if (_randomStartTimeEnabled) state_->time = engine::Random::Range(0.0f, state_->length());
}

void RandomAnimationController::DrawTimer() {
  _currentSpeedChangeInterval =
      engine::Random::Range(_speedChangeIntervalRange.x, _speedChangeIntervalRange.y);
  _speedChangeTimer = _currentSpeedChangeInterval;
}

void RandomAnimationController::Update() {
  if (!state_) return;
  const float dt = engine::Time::deltaTime();
  // The glide comes before the playing check below, so it runs to its end even while the clip is
  // not playing.
  if (gliding_) {
    glideTime_ += dt;
    // With base speed 2, a glide from 1 to 1.2 over 1.5 s is at k = 0.5 after 0.75 s, a multiplier
    // of 1.1 and a speed of 2.2. A duration of zero or less gives k = 1, which finishes at once
    // and avoids the division.
    const float k =
        _speedChangeDuration > 0 ? std::clamp(glideTime_ / _speedChangeDuration, 0.0f, 1.0f) : 1.0f;
    state_->speed = baseSpeed_ * (glideFrom_ + (_targetSpeed - glideFrom_) * k);
    if (k >= 1) {
      // Set again from the target itself, so no rounding from the blend remains.
      state_->speed = baseSpeed_ * _targetSpeed;
      gliding_ = false;
    }
  }
  if (!_randomSpeedEnabled || !_animationComponent->IsPlaying(_animationName)) return;
  _speedChangeTimer -= dt;
  if (_speedChangeTimer <= 0) {
    ChangeSpeed();
    DrawTimer();
  }
}

void RandomAnimationController::ChangeSpeed() {
  _targetSpeed = engine::Random::Range(_speedRange.x, _speedRange.y);
  if (!_smoothSpeedChange) {
    gliding_ = false;
    state_->speed = _targetSpeed * baseSpeed_;
    return;
  }
  // Starts from the clip's present speed, turned back into a multiplier, so there is no jump:
  // speed 2.4 over base 2 gives 1.2. A zero base cannot be divided by and counts as 1.
  glideFrom_ = baseSpeed_ != 0 ? state_->speed / baseSpeed_ : 1;
  glideTime_ = 0;
  gliding_ = true;
}

void RandomAnimationController::SetRandomStartTimeEnabled(bool enabled) {
  _randomStartTimeEnabled = enabled;
  if (enabled && state_ && _animationComponent && _animationComponent->IsPlaying(_animationName))
    state_->time = engine::Random::Range(0.0f, state_->length());
}

void RandomAnimationController::SetRandomSpeedEnabled(bool enabled) {
  _randomSpeedEnabled = enabled;
  if (enabled) {
    DrawTimer();
  } else {
    // The glide has to stop too, or the next Update would overwrite the restored speed.
    gliding_ = false;
    ResetToOriginalSpeed();
  }
}

// Negative bounds rise to 0 and the top never falls below the bottom: (1.5, 1) becomes 1.5 to 1.5.
// The new range applies from the next draw.
void RandomAnimationController::SetSpeedRange(float min, float max) {
  _speedRange.x = std::max(0.0f, min);
  _speedRange.y = std::max(_speedRange.x, max);
}

void RandomAnimationController::ChangeSpeedImmediately(float multiplier) {
  if (state_) state_->speed = baseSpeed_ * multiplier;
}

void RandomAnimationController::ResetToOriginalSpeed() {
  if (state_) state_->speed = baseSpeed_;
}

void RandomAnimationController::RestartAnimation() {
  if (!_animationComponent) return;
  _animationComponent->Stop();
  PlayFromStart();
}

// The clip keeps whatever speed the glide had reached.
void RandomAnimationController::OnDisable() {
  gliding_ = false;
}
