#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}
class Fighter;
class IHeroController;
class ISuperkickDataProvider;
class UIArcProgress;

// The superpunch's timing dial: a needle sweeps back and forth on real time over three zones centred on the
// dial, and where it stops gives the blow's multiplier. It also drives the fight camera through the
// superpunch: a zoom onto the ally and its foe, following them, a shake on impact and the fly-back.
class SuperpunchView : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rotatingIndicator;
  engine::Ref<UIArcProgress> _maxZoneArc;
  engine::Ref<UIArcProgress> _mediumZoneArc;
  engine::Ref<UIArcProgress> _minZoneArc;
  engine::Ref<UIArcProgress> _outZoneArc;
  float _hideDelay = 0.5f;
  float _leftAngle = -90;
  float _rightAngle = 90;
  float _zoomDuration = 0.2f;
  float _impactShakeDuration = 0.22f;
  float _impactShakeStrength = 0.75f;
  float _impactShakeFrequency = 55;

  float CurrentAngle = 0;
  float DamageMultiplier = 1;

  // Opens the dial for the current hero level, `count` superpunches already landed in the fight.
  void Show(std::int32_t count);
  float StopAndCalculateBonus();
  void Hide(bool animate);
  void ZoomCameraToFighter(Fighter* selectedFighter);
  void PlayImpactSequence(std::function<void()> onCompleted);
  void RestoreCamera();

  bool IsActive() const { return _isActive; }
  float ZoomDuration() const { return _zoomDuration; }
  // The multiplier of a stop at `angle`; it writes nothing, so it can classify many angles (the stop logs
  // its zone).
  float CalculateDamageMultiplier(float angle) const;

  // Run-time state the tests read.
  float RotationSpeed() const { return _rotationSpeed; }
  float CurrentNeedleAngle() const { return _currentAngle; }
  bool IsRotating() const { return _isRotating; }
  float MaxZoneHalfAngle() const { return _maxZoneHalfAngle; }
  float MediumZoneHalfAngle() const { return _mediumZoneHalfAngle; }
  float MinZoneHalfAngle() const { return _minZoneHalfAngle; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  enum class DialZone { Max, Medium, Min, Out };
  DialZone ZoneOf(float angle) const;
  // The information line of the zone a stop at `angle` fell in.
  void LogStop(float angle) const;
  void RotateIndicator();
  engine::Vector3 GetFighterFocusPosition(Fighter* fighter) const;
  Fighter* ResolveVictim(Fighter* attacker) const;
  engine::Vector3 GetMidpointFocusPosition(Fighter* attacker, Fighter* victim) const;
  void KillCameraTweens();

  bool _isActive = false;
  bool _isRotating = false;
  float _rotationSpeed = 0;
  float _currentAngle = 0;
  std::int32_t _direction = 1;
  float _maxZoneHalfAngle = 0, _mediumZoneHalfAngle = 0, _minZoneHalfAngle = 0;
  float _maxZoneFactor = 1, _mediumZoneFactor = 1, _minZoneFactor = 1, _outZoneFactor = 1;
  engine::Vector3 _originalCameraPosition{};
  float _originalCameraSize = 0;
  engine::tween::TweenPtr _cameraTween;
  engine::tween::TweenPtr _impactSequenceTween;
  engine::tween::TweenPtr _hideTween;
  engine::Vector3 _zoomTargetPosition{};
  engine::Ref<Fighter> _cameraAttackerFighter;
  engine::Ref<Fighter> _cameraVictimFighter;
  bool _followCameraTarget = false;
  std::shared_ptr<IHeroController> _heroController;
};
