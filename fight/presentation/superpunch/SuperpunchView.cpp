/*
 * Runs the superpunch's dial and its camera work, which share this component but little state. For
 * the dial, Show sets speed and zones, Update sweeps the needle, StopAndCalculateBonus freezes it
 * and returns the multiplier, and Hide closes it. For the camera, ZoomCameraToFighter comes first
 * because it records the place and size that RestoreCamera flies back to; LateUpdate follows the
 * pair in between, and PlayImpactSequence shakes. Those three camera calls stop the following and
 * kill the running camera tweens before starting their own, so two movers do not pull at the rig
 * together.
 */
#include "fight/presentation/superpunch/SuperpunchView.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "board/IHeroController.h"
#include "characters/model/ICharacterModel.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterState.h"
#include "fight/superpunch/ISuperkickDataProvider.h"
#include "ui/components/UIArcProgress.h"

namespace {

// The zoom and shake defaults stand in when the matching field of the view is zero or negative.
constexpr float kDefaultZoomDuration = 0.2f;
constexpr float kRestoreDuration = 0.5f;
constexpr float kDefaultShakeDuration = 0.22f;
constexpr float kDefaultShakeStrength = 0.75f;
constexpr float kDefaultShakeFrequency = 55;

// A null fighter counts as not dying, so callers test for a missing victim separately.
bool IsDyingInDial(const Fighter* fighter) { return fighter && fighter->CurrentState() == FighterState::Dying; }

}  // namespace

void SuperpunchView::Awake() { _heroController = LocatedService<IHeroController>(); }

// Zones and speed are worked out afresh from the level's row on each call, so `count` is the total
// so far and not a step added to the last dial.
void SuperpunchView::Show(std::int32_t count) {
  _isActive = true;
  // A delayed close left over from the previous dial must not switch off the one opening now.
  if (_hideTween) _hideTween->Kill();
  gameObject().SetActive(true);
  const auto provider = LocatedService<ISuperkickDataProvider>();
  // Without a hero controller the level falls back to 1; without a provider the row is a
  // default-constructed SuperkickData.
  const std::int32_t level = _heroController ? _heroController->GetCurrentHeroLevel() : 1;
  const SuperkickData row = provider ? provider->GetData(level) : SuperkickData{};
  // The result is in degrees per second: an IndicatorSpeed of 2 gives 200, which crosses a 180
  // degree dial in 0.9 seconds.
  _rotationSpeed = row.IndicatorSpeed * 100;
  _maxZoneFactor = row.MaxZoneFactor;
  _mediumZoneFactor = row.MediumZoneFactor;
  _minZoneFactor = row.MinZoneFactor;
  _outZoneFactor = row.OutZoneFactor;
  float maxFill = row.MaxZoneFill, mediumFill = row.MediumZoneFill, minFill = row.MinZoneFill;
  // The percentages compound. With count 2, a SpeedIncrease of 10 multiplies the speed by 1.1
  // twice, so 200 becomes 242, and a MaxZoneDecrease of 10 takes a fill of 0.2 to 0.162. A count
  // of zero or less leaves the row's values as they are.
  for (std::int32_t i = 0; i < count; ++i) {
    _rotationSpeed *= 1 + static_cast<float>(row.SpeedIncrease) / 100;
    maxFill *= 1 - static_cast<float>(row.MaxZoneDecrease) / 100;
    mediumFill *= 1 - static_cast<float>(row.MediumZoneDecrease) / 100;
    minFill *= 1 - static_cast<float>(row.MinZoneDecrease) / 100;
  }
  const float span = _rightAngle - _leftAngle;
  // A fill is the share of the whole dial a zone covers, and half of it lies on either side of the
  // centre. With a span of 180, a fill of 0.2 covers 36 degrees, so the half angle is 18.
  _maxZoneHalfAngle = maxFill * span * 0.5f;
  _mediumZoneHalfAngle = mediumFill * span * 0.5f;
  _minZoneHalfAngle = minFill * span * 0.5f;
  engine::Log::Info(fmt::format(
      "[SuperpunchView] Зоны инициализированы. Max: ±{0:.1f}°, Medium: ±{1:.1f}°, Min: ±{2:.1f}°, Общий угол: {3}°",
      _maxZoneHalfAngle, _mediumZoneHalfAngle, _minZoneHalfAngle, span));
  // The arcs take the reduced fills, the same numbers the half angles came from, so what is drawn
  // matches what ZoneOf decides.
  if (_maxZoneArc) _maxZoneArc->SetValue(maxFill);
  if (_mediumZoneArc) _mediumZoneArc->SetValue(mediumFill);
  if (_minZoneArc) _minZoneArc->SetValue(minFill);
  // The out zone has no half angle of its own: it is whatever the other three leave, so its arc is
  // filled whole.
  if (_outZoneArc) _outZoneArc->SetValue(1);
  _direction = 1;
  _currentAngle = _leftAngle;
  // The sign is flipped between dial and transform: a dial angle of -90 is a z rotation of 90.
  // RotateIndicator has to use the same sign.
  if (_rotatingIndicator) _rotatingIndicator->SetLocalEulerAngles({0, 0, -_currentAngle});
  _isRotating = true;
}

void SuperpunchView::Update() {
  if (_isRotating) RotateIndicator();
}

void SuperpunchView::RotateIndicator() {
  // Unscaled time keeps the needle's speed the same when the game's time scale changes.
  _currentAngle += _rotationSpeed * static_cast<float>(_direction) * engine::Time::unscaledDeltaTime();
  if (_currentAngle >= _rightAngle) {
    // An overshoot is cut off and not reflected. At 89 degrees with a speed of 200, a frame of
    // 0.016 seconds would reach 92.2; the needle is set to 90 and turns back on the next frame.
    _currentAngle = _rightAngle;
    _direction = -1;
  } else if (_currentAngle <= _leftAngle) {
    _currentAngle = _leftAngle;
    _direction = 1;
  }
  if (_rotatingIndicator) _rotatingIndicator->SetLocalEulerAngles({0, 0, -_currentAngle});
}

float SuperpunchView::StopAndCalculateBonus() {
  // The needle stays where it stopped until the next Show, and the angle and multiplier stay
  // readable in the public fields.
  _isRotating = false;
  CurrentAngle = _currentAngle;
  DamageMultiplier = CalculateDamageMultiplier(_currentAngle);
  LogStop(_currentAngle);
  return DamageMultiplier;
}

SuperpunchView::DialZone SuperpunchView::ZoneOf(float angle) const {
  // Zones are measured from angle 0, which is the middle of the sweep only while the left and
  // right angles mirror each other.
  const float d = std::fabs(angle);
  // The first zone that holds the stop decides, borders included.
  if (d <= _maxZoneHalfAngle) return DialZone::Max;
  // The tests run from Max outwards because the zones overlap. With half angles of 9, 27 and 54, a
  // stop at -20 has a distance of 20, misses Max and lands in Medium; a stop at exactly 9 is still
  // Max.
  if (d <= _mediumZoneHalfAngle) return DialZone::Medium;
  if (d <= _minZoneHalfAngle) return DialZone::Min;
  return DialZone::Out;
}

float SuperpunchView::CalculateDamageMultiplier(float angle) const {
  switch (ZoneOf(angle)) {
    case DialZone::Max:
      return _maxZoneFactor;
    case DialZone::Medium:
      return _mediumZoneFactor;
    case DialZone::Min:
      return _minZoneFactor;
    case DialZone::Out:
      // Out leaves the switch for the return below, which also gives the function a result on the
      // path after the switch.
      break;
  }
  return _outZoneFactor;
}

void SuperpunchView::LogStop(float angle) const {
  const float d = std::fabs(angle);
  // The zone comes from ZoneOf, as it does for the multiplier, so the log and the returned bonus
  // cannot disagree.
  switch (ZoneOf(angle)) {
    case DialZone::Max:
      engine::Log::Info(fmt::format(
          "[SuperpunchView] Попадание в MAX ЗОНУ! Угол: {0:.1f}°, расстояние от центра: {1:.1f}°, граница зоны: "
          "±{2:.1f}°, множитель: x{3}",
          angle, d, _maxZoneHalfAngle, _maxZoneFactor));
      return;
    case DialZone::Medium:
      engine::Log::Info(fmt::format(
          "[SuperpunchView] Попадание в MEDIUM ЗОНУ! Угол: {0:.1f}°, расстояние от центра: {1:.1f}°, граница зоны: "
          "±{2:.1f}°, множитель: x{3}",
          angle, d, _mediumZoneHalfAngle, _mediumZoneFactor));
      return;
    case DialZone::Min:
      engine::Log::Info(fmt::format(
          "[SuperpunchView] Попадание в MIN ЗОНУ! Угол: {0:.1f}°, расстояние от центра: {1:.1f}°, граница зоны: "
          "±{2:.1f}°, множитель: x{3}",
          angle, d, _minZoneHalfAngle, _minZoneFactor));
      return;
    case DialZone::Out:
      engine::Log::Info(fmt::format(
          "[SuperpunchView] Попадание в OUT ЗОНУ (промах). Угол: {0:.1f}°, расстояние от центра: {1:.1f}°, "
          "множитель: x{2}",
          angle, d, _outZoneFactor));
      return;
  }
}

void SuperpunchView::Hide(bool animate) {
  _isActive = false;
  // The needle stops at once even when the object stays visible for the delay.
  _isRotating = false;
  if (_hideTween) _hideTween->Kill();
  _hideTween = nullptr;
  if (!animate) {
    gameObject().SetActive(false);
    return;
  }
  // The delayed call may outlive the view, so it holds a Ref and tests it before use.
  engine::Ref<SuperpunchView> self(this);
  _hideTween = engine::tween::DelayedCall(
      _hideDelay,
      [self] {
        // A dial opened again meanwhile stays open.
        if (self && !self->_isActive) self->gameObject().SetActive(false);
      },
      true);
}

engine::Vector3 SuperpunchView::GetFighterFocusPosition(Fighter* fighter) const {
  // No fighter gives the zero vector, so callers check for null where the origin would be a wrong
  // focus.
  if (!fighter) return {};
  engine::Vector3 position = fighter->transform().position();
  // The model's info transform is preferred to the fighter's own when there is a model. Height is
  // then dropped, so the focus stays at ground level whichever source was used.
  if (ICharacterModel* model = fighter->dromak) position = model->InfoTransform().position();
  position.y = 0;
  return position;
}

// The order of preference is the current opponent, then the target, then the closest enemy. The
// result may be null, and then the camera focuses on the attacker alone.
Fighter* SuperpunchView::ResolveVictim(Fighter* attacker) const {
  if (!attacker) return nullptr;
  if (attacker->opponent) return attacker->opponent.get();
  if (attacker->target) return attacker->target.get();
  FightManager* manager = FightManager::inst.get();
  return manager ? manager->GetClosestEnemy(*attacker) : nullptr;
}

engine::Vector3 SuperpunchView::GetMidpointFocusPosition(Fighter* attacker, Fighter* victim) const {
  const engine::Vector3 focus = GetFighterFocusPosition(attacker);
  if (!victim) return focus;
  // With the attacker at x 2 and the victim at x 6, the focus is at x 4.
  return (focus + GetFighterFocusPosition(victim)) * 0.5f;
}

void SuperpunchView::KillCameraTweens() {
  if (_cameraTween) _cameraTween->Kill();
  if (_impactSequenceTween) _impactSequenceTween->Kill();
  _cameraTween = nullptr;
  _impactSequenceTween = nullptr;
}

void SuperpunchView::ZoomCameraToFighter(Fighter* selectedFighter) {
  FightManager* manager = FightManager::inst.get();
  if (!selectedFighter || !manager) return;
  // LateUpdate moves the rig only while this flag is set; the ends of the impact sequence and of
  // the restore clear it.
  manager->superpunchCameraOverride = true;
  // Read before the zoom below starts, since the tweens overwrite both values.
  if (manager->fightCameraParent) _originalCameraPosition = manager->fightCameraParent->position();
  if (manager->fightCamera) _originalCameraSize = manager->fightCamera->orthographicSize;
  _cameraAttackerFighter = engine::Ref<Fighter>(selectedFighter);
  _cameraVictimFighter = engine::Ref<Fighter>(ResolveVictim(selectedFighter));
  // Following stays off during the zoom, or LateUpdate would snap the rig to the target and undo
  // the easing.
  _followCameraTarget = false;
  _zoomTargetPosition = GetMidpointFocusPosition(selectedFighter, _cameraVictimFighter.get());
  KillCameraTweens();
  const float duration = _zoomDuration > 0 ? _zoomDuration : kDefaultZoomDuration;
  auto sequence = engine::tween::MakeSequence();
  if (manager->fightCameraParent)
    sequence->Append(engine::tween::DOMove(*manager->fightCameraParent, _zoomTargetPosition, duration)
                         ->SetEase(engine::tween::Ease::OutCubic)
                         .shared_from_this());
  if (manager->fightCamera) {
    engine::Ref<engine::Camera> camera(manager->fightCamera.get());
    auto size = engine::tween::To([camera] { return camera ? camera->orthographicSize : 0.0f; },
                                  [camera](float value) {
                                    if (camera) camera->orthographicSize = value;
                                  },
                                  manager->minCameraSize, duration);
    size->SetEase(engine::tween::Ease::OutCubic);
    // Joined and not appended, so the size changes alongside the move and not after it.
    sequence->Join(size);
  }
  engine::Ref<SuperpunchView> self(this);
  sequence->OnComplete([self] {
    if (!self) return;
    FightManager* fight = FightManager::inst.get();
    if (!fight || !self->_cameraAttackerFighter) return;
    // The pair may have moved or changed during the zoom, so the victim and midpoint are taken
    // again and the rig is set there before LateUpdate takes over.
    self->_cameraVictimFighter = engine::Ref<Fighter>(self->ResolveVictim(self->_cameraAttackerFighter.get()));
    self->_zoomTargetPosition =
        self->GetMidpointFocusPosition(self->_cameraAttackerFighter.get(), self->_cameraVictimFighter.get());
    if (fight->fightCameraParent) fight->fightCameraParent->SetPosition(self->_zoomTargetPosition);
    self->_followCameraTarget = true;
  });
  sequence->SetUpdate(true);
  _cameraTween = sequence;
}

void SuperpunchView::LateUpdate() {
  FightManager* manager = FightManager::inst.get();
  if (!_followCameraTarget || !manager || !manager->superpunchCameraOverride) return;
  // With the attacker gone there is nothing to follow; the rig stays where it is until another
  // call moves it.
  if (!_cameraAttackerFighter) {
    _followCameraTarget = false;
    return;
  }
  // The victim is looked up again when it is gone or dying, so the camera can move on to the next
  // foe.
  if (!_cameraVictimFighter || IsDyingInDial(_cameraVictimFighter.get()))
    _cameraVictimFighter = engine::Ref<Fighter>(ResolveVictim(_cameraAttackerFighter.get()));
  _zoomTargetPosition = GetMidpointFocusPosition(_cameraAttackerFighter.get(), _cameraVictimFighter.get());
  if (manager->fightCameraParent) manager->fightCameraParent->SetPosition(_zoomTargetPosition);
}

void SuperpunchView::PlayImpactSequence(std::function<void()> onCompleted) {
  FightManager* manager = FightManager::inst.get();
  if (!manager) {
    // Without a manager there is no camera to shake, yet the callback still runs so that a caller
    // waiting on it can go on.
    if (onCompleted) onCompleted();
    return;
  }
  _followCameraTarget = false;
  manager->superpunchCameraOverride = true;
  KillCameraTweens();
  // The rig is put on the pair's present midpoint before the shake; without a known attacker it
  // shakes where it stands.
  if (_cameraAttackerFighter) {
    if (!_cameraVictimFighter || IsDyingInDial(_cameraVictimFighter.get()))
      _cameraVictimFighter = engine::Ref<Fighter>(ResolveVictim(_cameraAttackerFighter.get()));
    _zoomTargetPosition = GetMidpointFocusPosition(_cameraAttackerFighter.get(), _cameraVictimFighter.get());
    if (manager->fightCameraParent) manager->fightCameraParent->SetPosition(_zoomTargetPosition);
  }
  const float duration = _impactShakeDuration > 0 ? _impactShakeDuration : kDefaultShakeDuration;
  const float strength = _impactShakeStrength > 0 ? _impactShakeStrength : kDefaultShakeStrength;
  const float frequency = _impactShakeFrequency > 0 ? _impactShakeFrequency : kDefaultShakeFrequency;
  // The fight camera trembles under its rig, about `frequency` times a second, and comes back to its place.
  engine::Ref<engine::Camera> camera(manager->fightCamera.get());
  auto sequence = engine::tween::MakeSequence();
  sequence->AppendCallback([camera, duration, strength, frequency] {
    if (!camera) return;
    // Adding 0.5 rounds to the nearest whole number: 55 a second for 0.22 seconds is 12.1, so 12
    // shakes. A product below 0.5 gives 0, which is raised to 1.
    const int vibrato = static_cast<int>(frequency * duration + 0.5f);
    engine::tween::DOShakePosition(camera->transform(), duration, {strength, strength, 0}, vibrato > 0 ? vibrato : 1)
        ->SetUpdate(true);
  });
  // The shake runs as a tween of its own, so the sequence waits the same duration before it
  // reports completion.
  sequence->AppendInterval(duration);
  sequence->AppendCallback([onCompleted = std::move(onCompleted)] {
    // The flag is cleared before the callback, so a flag the callback sets itself is not
    // overwritten here.
    if (FightManager* fight = FightManager::inst.get()) fight->superpunchCameraOverride = false;
    if (onCompleted) onCompleted();
  });
  sequence->SetUpdate(true);
  _impactSequenceTween = sequence;
}

void SuperpunchView::RestoreCamera() {
  FightManager* manager = FightManager::inst.get();
  if (!manager) return;
  _followCameraTarget = false;
  // Forgetting the pair means a later impact without a new zoom will not pull the rig back to
  // these fighters.
  _cameraAttackerFighter = engine::Ref<Fighter>();
  _cameraVictimFighter = engine::Ref<Fighter>();
  KillCameraTweens();
  auto sequence = engine::tween::MakeSequence();
  if (manager->fightCameraParent)
    sequence->Append(engine::tween::DOMove(*manager->fightCameraParent, _originalCameraPosition, kRestoreDuration)
                         ->SetEase(engine::tween::Ease::InOutQuad)
                         .shared_from_this());
  if (manager->fightCamera) {
    engine::Ref<engine::Camera> camera(manager->fightCamera.get());
    auto size = engine::tween::To([camera] { return camera ? camera->orthographicSize : 0.0f; },
                                  [camera](float value) {
                                    if (camera) camera->orthographicSize = value;
                                  },
                                  _originalCameraSize, kRestoreDuration);
    size->SetEase(engine::tween::Ease::InOutQuad);
    sequence->Join(size);
  }
  // The override ends when the flight does, and the manager is fetched again because it may be
  // gone by then.
  sequence->OnComplete([] {
    if (FightManager* fight = FightManager::inst.get()) fight->superpunchCameraOverride = false;
  });
  sequence->SetUpdate(true);
  _cameraTween = sequence;
}

void SuperpunchView::OnDestroy() {
  KillCameraTweens();
  if (_hideTween) _hideTween->Kill();
}
