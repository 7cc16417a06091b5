/*
 * Turns pointer movement into a disc angle, judges the swipe at release, and plays either a timed
 * spin or a snap back. Update feeds the pointer methods only in the Waiting and Swipe states with
 * no spin running, then lets Advance move the animation. PointerReleased raises SpinRequested, a
 * listener answers with StartSpin, and FinishSpin reports the segment through Rotated. The landing
 * is planned before the disc moves, so the reported segment is the planned one, not one measured
 * from the final angle. The smoothed drag velocity is shared state that must last from release
 * until StartSpin reads it.
 */
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"

namespace {

float Normalized(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360 in float, so that case is folded
  // to 0 to keep the range half open.
  return angle >= 360.0f ? 0.0f : angle;
}

// The shortest signed turn from `from` to `to`, in (-180, 180].
float ShortestTurn(float from, float to) {
  // From 350 to 0 the difference normalizes to 10 and stays; from 15 to 0 it is 345 and becomes
  // -15.
  float d = Normalized(to - from);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float OutQuad(float t) {
  return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

// The angle the disc has in the scene becomes its rest position, to which Reset and a weak swipe
// return it.
void FortuneWheelRotation::Awake() {
  if (_rootT) _angle = Normalized(_rootT->localEulerAngles().z);
  _startAngle = _angle;
}

float FortuneWheelRotation::Angle() const {
  return Normalized(_angle);
}

void FortuneWheelRotation::SetAngle(float degrees) {
  // The field keeps the raw value, which passes 360 during a spin of several turns; only the
  // transform gets the wrapped one.
  _angle = degrees;
  if (_rootT) _rootT->SetLocalEulerAngles(engine::Vector3(0, 0, Normalized(degrees)));
}

float FortuneWheelRotation::Smoothing() const {
  return std::clamp(_velocitySmoothing, 0.0f, 1.0f);
}

void FortuneWheelRotation::Reset() {
  _spinning = false;
  _holding = false;
  _snapping = false;
  _hasDragged = false;
  _spinInProgress = false;
  _dragAccumulatedVelocity = 0;
  SetAngle(_startAngle);
  _state = EFortuneWheelState::None;
}

void FortuneWheelRotation::Update() {
  if (_state == EFortuneWheelState::Waiting || _state == EFortuneWheelState::Swipe) {
    if (!_spinInProgress) {
      const engine::Vector3 mouse = engine::Input::mousePosition();
      const engine::Vector2 position(mouse.x, mouse.y);
      // The press frame only records the position. Dragging is measured from the next frame on,
      // against that point.
      if (engine::Input::GetMouseButtonDown(0)) PointerPressed(position);
      else if (_state == EFortuneWheelState::Swipe && engine::Input::GetMouseButton(0))
        PointerHeld(position, engine::Time::deltaTime());
      if (_state == EFortuneWheelState::Swipe && engine::Input::GetMouseButtonUp(0)) PointerReleased();
    }
  }
  Advance(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void FortuneWheelRotation::PointerPressed(engine::Vector2 position) {
  _hasDragged = false;
  _dragAccumulatedVelocity = 0;
  _previousPosition = position;
  _state = EFortuneWheelState::Swipe;
}

void FortuneWheelRotation::PointerHeld(engine::Vector2 position, float frameTime) {
  const engine::Vector2 delta(position.x - _previousPosition.x, position.y - _previousPosition.y);
  // Below the threshold the previous position is kept, so slow movement adds up over frames until
  // it counts as a step.
  if (std::sqrt(delta.x * delta.x + delta.y * delta.y) >= _dragThreshold) {
    ApplyDragStep(delta.x, frameTime);
    _previousPosition = position;
  } else if (_hasDragged) {
    // A finger held still lets the estimate decay, so a swipe that stops before release is weak.
    _dragAccumulatedVelocity += (0 - _dragAccumulatedVelocity) * Smoothing();
  }
}

void FortuneWheelRotation::ApplyDragStep(float dx, float frameTime) {
  const float turn = _dragSensitivity * dx;
  SetAngle(_angle + turn);
  // With the default sensitivity, 100 units of movement turn the disc 1.2 degrees, which in a 1/60
  // s frame is 72 degrees per second. The floor on the frame time avoids a division by zero.
  const float instant = turn / std::max(frameTime, 0.0001f);
  if (!_hasDragged) {
    // The first step sets the estimate directly, since blending from 0 would understate it. Later
    // steps blend: at smoothing 0.5, an estimate of 72 followed by a step of 36 gives 54.
    _dragAccumulatedVelocity = instant;
    _hasDragged = true;
    DragBegun.Raise();
    return;
  }
  _dragAccumulatedVelocity += (instant - _dragAccumulatedVelocity) * Smoothing();
}

void FortuneWheelRotation::PointerReleased() {
  const float velocity = _dragAccumulatedVelocity;
  // The velocity is signed, so with a positive minimum a leftward swipe is rejected however fast
  // it is. A tap without a drag is rejected too.
  if (_hasDragged && velocity >= _minSpeedToRotate) {
    if (_logFlickVelocity) engine::Log::Info(fmt::format("[FortuneWheel] release velocity = {0:.0f} deg/s", velocity));
    SpinRequested.Raise();
    // Set after the event, so it replaces the Spinning state if a listener called StartSpin in its
    // handler. Update reads no pointer in either state, and FinishSpin returns to Waiting.
    _state = EFortuneWheelState::Stopped;
    return;
  }
  if (_logFlickVelocity)
    engine::Log::Info(fmt::format("[FortuneWheel] swipe rejected: {0:.0f} deg/s < {1:.0f}", velocity, _minSpeedToRotate));
  SnapBack();
  DragFailed.Raise();
  _state = EFortuneWheelState::Waiting;
}

void FortuneWheelRotation::SnapBack() {
  const float from = Normalized(_angle);
  const float by = ShortestTurn(from, _startAngle);
  _snapFrom = from;
  _snapBy = by;
  // Time grows with distance up to a cap: with the defaults, 15 degrees take 0.75 s, and 30 or
  // more take 1.5 s.
  _snapDuration = std::min(1.0f, std::fabs(by) / std::max(1.0f, _snapFullAngle)) * _maxLerpTime;
  _snapElapsed = 0;
  _snapping = true;
  // With no distance to cover, the snap ends here instead of waiting for the next frame.
  if (_snapDuration <= 0) Advance(0, 0);
}

// With the defaults, segment 3 from angle 10 at 300 degrees per second and offset 0.1: the
// estimate of 0.625 turns rounds to 1, the target is 30 × 3.1 = 93, the extra turn is 83 and the
// total 443. The spin ends at 453, which is 93 after wrapping. The starting slope is about 1.98,
// so it lasts about 2.9 s.
FortuneWheelRotation::SpinPlan FortuneWheelRotation::PlanSpin(std::int32_t segment, float angle, float velocity,
                                                              float offset) const {
  SpinPlan plan;
  plan.segment = std::clamp(segment, 0, std::max(0, _segmentCount - 1));
  const float a = Normalized(angle);
  const float width = 360.0f / static_cast<float>(std::max(1, _segmentCount));
  const float friction = std::max(1.0f, _friction);
  const std::int32_t minTurns = std::max(1, _minFullTurns);
  const std::int32_t maxTurns = std::max(minTurns, _maxFullTurns);
  // A slow release is raised to the minimum, and a fast one is capped at the speed that covers the
  // maximum turns, about 759 degrees per second with the defaults.
  const float speed = velocity < _minReleaseVelocity
                          ? _minReleaseVelocity
                          : std::min(velocity, std::sqrt(2.0f * friction * 360.0f * static_cast<float>(maxTurns)));
  // The way a wheel released at that speed travels under constant deceleration, in whole turns; the
  // default rounding mode rounds halves to even.
  const float estimated = speed * speed / (2.0f * friction) / 360.0f;
  plan.turns = std::clamp(static_cast<std::int32_t>(std::nearbyint(estimated)), minTurns, maxTurns);
  const float target = width * (static_cast<float>(plan.segment) + offset);
  // Wrapping the difference makes the remainder a forward turn, so the disc never runs backwards
  // to reach its target.
  const float extra = Normalized(target - a);
  const float total = static_cast<float>(plan.turns) * 360.0f + extra;
  plan.startAngle = a;
  plan.endAngle = a + total;
  // The duration that makes the eased start match the release speed.
  const float slope = std::max(0.01f, _spinEase.Evaluate(0.02f) / 0.02f);
  const float duration = std::max(0.01f, _spinDurationScale) * total * slope / speed;
  plan.duration = std::clamp(duration, std::min(_minSpinDuration, _maxSpinDuration),
                             std::max(_minSpinDuration, _maxSpinDuration));
  return plan;
}

void FortuneWheelRotation::StartSpin(std::int32_t targetSegment, bool isEdge) {
  if (_spinInProgress) return;
  // Offsets are fractions of a segment's width. With 30 degree segments, a normal stop lies within
  // 6.6 degrees of the centre and an edge stop 9 to 13.8 degrees past it, short of the border at
  // 15.
  const float offset = isEdge ? engine::Random::Range(_edgeStopOffsetMin, _edgeStopOffsetMax)
                              : engine::Random::Range(_normalStopOffsetMin, _normalStopOffsetMax);
  _spin = PlanSpin(targetSegment, _angle, _dragAccumulatedVelocity, offset);
  // A snap still running would write the angle in the same Advance as the spin.
  _snapping = false;
  _spinInProgress = true;
  _spinning = true;
  _spinElapsed = 0;
  _holding = isEdge && _edgeHoldDuration > 0;
  _holdLeft = _edgeHoldDuration;
  _state = EFortuneWheelState::Spinning;
}

void FortuneWheelRotation::Advance(float deltaTime, float unscaledDeltaTime) {
  if (_snapping) {
    _snapElapsed += deltaTime;
    const float t = _snapDuration <= 0 ? 1.0f : std::min(1.0f, _snapElapsed / _snapDuration);
    SetAngle(_snapFrom + _snapBy * OutQuad(t));
    if (t >= 1.0f) {
      _snapping = false;
      _hasDragged = false;
      _dragAccumulatedVelocity = 0;
      _state = EFortuneWheelState::Waiting;
    }
  }
  if (!_spinning) return;
  if (_spinElapsed < _spin.duration) {
    _spinElapsed += deltaTime;
    const float t = std::min(1.0f, _spinElapsed / _spin.duration);
    SetAngle(_spin.startAngle + (_spin.endAngle - _spin.startAngle) * _spinEase.Evaluate(t));
    if (t < 1.0f) return;
    // Lands on the planned angle exactly, whatever the curve yields at its end.
    SetAngle(_spin.endAngle);
    // The rest on the border runs in real time, so a slowed game does not stretch it.
    if (_holding) return;
  } else if (_holding) {
    _holdLeft -= unscaledDeltaTime;
    if (_holdLeft > 0) return;
  }
  FinishSpin();
}

void FortuneWheelRotation::FinishSpin() {
  _spinning = false;
  _holding = false;
  _angle = Normalized(_angle);
  _hasDragged = false;
  _spinInProgress = false;
  _dragAccumulatedVelocity = 0;
  _state = EFortuneWheelState::Waiting;
  // Raised last, when the flags are already clear, so a listener sees no spin in progress and can
  // start another.
  Rotated.Raise(_spin.segment);
}
