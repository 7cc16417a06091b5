#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "features/minigames/fortunewheel/EFortuneWheelState.h"

// The wheel's swipe and spin. A swipe to the right that is fast enough at release asks for a spin; the
// controller draws the segment and calls StartSpin, and the disc then turns a few full turns onto that
// segment, decelerating from the release speed, and reports the segment. A weak swipe snaps back.
class FortuneWheelRotation : public engine::Component {
 public:
  // What one spin does, worked out from the release speed before the disc moves.
  struct SpinPlan {
    std::int32_t segment = 0;
    std::int32_t turns = 0;
    float startAngle = 0;
    float endAngle = 0;
    float duration = 0;
  };

  float _dragSensitivity = 0.012f;
  float _dragThreshold = 0.2f;
  float _minSpeedToRotate = 1;
  std::int32_t _segmentCount = 12;
  float _velocitySmoothing = 0.5f;
  float _friction = 200;
  std::int32_t _minFullTurns = 1;
  std::int32_t _maxFullTurns = 4;
  float _minReleaseVelocity = 30;
  bool _logFlickVelocity = false;
  float _minSpinDuration = 1.2f;
  float _maxSpinDuration = 5;
  float _spinDurationScale = 1;
  // 2t - t²: starts at twice the average speed and comes to rest with zero slope.
  engine::AnimationCurve _spinEase{{{0, 0, 0, 2}, {1, 1, 0, 0}}};
  float _normalStopOffsetMin = -0.22f;
  float _normalStopOffsetMax = 0.22f;
  float _edgeStopOffsetMin = 0.30f;
  float _edgeStopOffsetMax = 0.46f;
  float _edgeHoldDuration = 0.35f;
  float _maxLerpTime = 1.5f;
  float _snapFullAngle = 30;
  engine::Ref<engine::Transform> _rootT;

  // The segment the wheel stopped on.
  engine::Event<std::int32_t> Rotated;
  engine::Event<> DragBegun;
  engine::Event<> DragFailed;
  engine::Event<> SpinRequested;

  // Stops any spin or snap back, puts the disc back to its start angle and takes no input.
  void Reset();
  void SetReadyToSpin() { _state = EFortuneWheelState::Waiting; }
  void SetState(EFortuneWheelState state) { _state = state; }
  EFortuneWheelState State() const { return _state; }
  // Spins onto the segment (clamped into the disc); ignored while a spin runs.
  void StartSpin(std::int32_t targetSegment, bool isEdge);
  bool SpinInProgress() const { return _spinInProgress; }

  // The pointer's steps of a swipe, fed from the frame's input (or by a test, with its frame time).
  void PointerPressed(engine::Vector2 position);
  void PointerHeld(engine::Vector2 position, float frameTime);
  void PointerReleased();
  // Moves the spin and the snap back on by one frame.
  void Advance(float deltaTime, float unscaledDeltaTime);

  // The disc's z angle in degrees, within [0, 360).
  float Angle() const;
  float StartAngle() const { return _startAngle; }
  float Velocity() const { return _dragAccumulatedVelocity; }
  const SpinPlan* CurrentSpin() const { return _spinning ? &_spin : nullptr; }

  // The spin from `angle` onto `segment` at `offset` segment widths past its angle, for a release at
  // `velocity` degrees per second.
  SpinPlan PlanSpin(std::int32_t segment, float angle, float velocity, float offset) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyDragStep(float dx, float frameTime);
  void SnapBack();
  void SetAngle(float degrees);
  void FinishSpin();
  float Smoothing() const;

  EFortuneWheelState _state = EFortuneWheelState::None;
  engine::Vector2 _previousPosition;
  float _startAngle = 0;
  float _angle = 0;
  bool _hasDragged = false;
  bool _spinInProgress = false;
  float _dragAccumulatedVelocity = 0;
  // The running spin, then the edge hold after it.
  bool _spinning = false;
  SpinPlan _spin;
  float _spinElapsed = 0;
  bool _holding = false;
  float _holdLeft = 0;
  // The running snap back.
  bool _snapping = false;
  float _snapFrom = 0;
  float _snapBy = 0;
  float _snapDuration = 0;
  float _snapElapsed = 0;
};
