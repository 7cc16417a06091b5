/*
 * Turns a wheel of sections from the drag, release and tap events of its input view, lets it coast
 * after a release, then eases it to rest on a section. Drag steps turn the wheel directly and
 * build up a smoothed speed; the release makes that the coasting speed, which Update damps until
 * Snap takes over with a tween. The dragging, snapping, dragged and focused flags decide which of
 * these may act, so each handler must leave them consistent. SectionFocused is raised when the
 * tween completes, and by Show for section 0.
 */
#include "features/minigames/lottery/WheelRotationView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "features/minigames/lottery/RotationInputView.h"

void WheelRotationView::Awake() {
  // Turns per second become degrees per second: 3 turns give 1080. This stands before the early
  // return, so the limit holds without an input view too.
  _maxRotationSpeed = _maxSpinTurnaround * 360;
  if (!_inputView) return;
  _inputView->HorizontalDragBegun.Subscribe(this, [this] { OnDragBegun(); });
  _inputView->DragHorizontal.Subscribe(this, [this](engine::Vector2 delta) { OnDrag(delta); });
  _inputView->HorizontalDragEnded.Subscribe(this, [this] { OnDragEnded(); });
  _inputView->Tapped.Subscribe(this, [this] { OnTapped(); });
}

void WheelRotationView::OnDestroy() {
  // The tween's completion callback captures this, so the tween must not outlive the component.
  KillSnap();
  if (_inputView) {
    _inputView->HorizontalDragBegun.UnsubscribeAll(this);
    _inputView->DragHorizontal.UnsubscribeAll(this);
    _inputView->HorizontalDragEnded.UnsubscribeAll(this);
    _inputView->Tapped.UnsubscribeAll(this);
  }
  DragStartedEvent.Clear();
  SectionFocused.Clear();
}

bool WheelRotationView::IsWheelMoving() const {
  return _isDragging || _snappingInProgress || std::fabs(_rotationVelocity) > 1;
}

void WheelRotationView::KillSnap() {
  if (_snapTween) _snapTween->Kill();
  _snapTween = nullptr;
}

void WheelRotationView::Show() {
  _rotationVelocity = 0;
  _lastDragVelocity = 0;
  KillSnap();
  _isDragging = _snappingInProgress = _hasDragged = _focused = false;
  transform().SetLocalEulerAngles({0, 0, 0});
  gameObject().SetActive(true);
  SectionFocused.Raise(0);
}

void WheelRotationView::Hide() {
  KillSnap();
  _snappingInProgress = false;
  gameObject().SetActive(false);
}

void WheelRotationView::Turn(float degrees) {
  transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler(0, degrees, 0));
}

void WheelRotationView::OnDragBegun() {
  _hasDragged = false;
  _rotationVelocity = 0;
  _lastDragVelocity = 0;
  DragStartedEvent.Raise();
}

void WheelRotationView::OnDrag(engine::Vector2 delta) {
  _isDragging = true;
  if (!_hasDragged) {
    KillSnap();
    _snappingInProgress = false;
    _hasDragged = true;
  }
  const float degrees = delta.x * _dragSensitivity;
  Turn(degrees);
  const float dt = engine::Time::deltaTime();
  // Moves halfway to the speed of this step, which evens out jitter: two steps at 500 degrees per
  // second give 250, then 375. A frame of zero length is skipped, as it would divide by zero.
  if (dt > 0) _lastDragVelocity += (degrees / dt - _lastDragVelocity) * 0.5f;
}

void WheelRotationView::OnDragEnded() {
  _isDragging = false;
  // Snap does nothing while _focused is set, so the flag has to fall before either call below.
  _focused = false;
  if (_hasDragged) {
    _rotationVelocity = std::clamp(_lastDragVelocity * _dragPower, -_maxRotationSpeed, _maxRotationSpeed);
    if (std::fabs(_rotationVelocity) < _minSpeedToSnapTrigger) Snap();
  } else {
    Snap();
  }
  _lastDragVelocity = 0;
}

void WheelRotationView::OnTapped() {
  if (!IsWheelMoving()) return;
  _hasDragged = false;
  _isDragging = false;
  _rotationVelocity = 0;
  _lastDragVelocity = 0;
  Snap();
}

void WheelRotationView::Update() {
  if (_isDragging || _snappingInProgress) return;
  if (std::fabs(_rotationVelocity) > _minSpeedToSnapTrigger) {
    // Once per frame, so the slowing follows the frame rate.
    _rotationVelocity *= _inertiaDamping;
    Turn(_rotationVelocity * engine::Time::deltaTime());
  } else if (_hasDragged) {
    // Reached once a released wheel is slow enough. Snap clears _hasDragged when it starts, so
    // this branch doesn't run again after the tween; without a section the flag stays set and the
    // next frame tries again.
    Snap();
    _rotationVelocity = 0;
  }
}

std::int32_t WheelRotationView::NearestSection() const {
  std::int32_t best = -1;
  float bestZ = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < _sections.size(); ++i) {
    const engine::Transform* section = _sections[i].get();
    if (!section) continue;
    const float z = (engine::Quaternion::Inverse(section->localRotation()) * section->localPosition()).z;
    // The strict comparison keeps the lower index on a tie; with no usable section the result
    // stays -1.
    if (z > bestZ) {
      bestZ = z;
      best = static_cast<std::int32_t>(i);
    }
  }
  return best;
}

void WheelRotationView::Snap() {
  if (_focused || _snappingInProgress) return;
  const std::int32_t index = NearestSection();
  if (index < 0) return;
  _snappingInProgress = true;
  _hasDragged = false;
  const float a = transform().localEulerAngles().y;
  const float b = _sections[static_cast<std::size_t>(index)]->localEulerAngles().y;
  float c = engine::Mathf::DeltaAngle(a, b);
  if (c <= -180) c += 360;
  _rotationVelocity = 0;
  const float duration = _maxSnapDuration * std::min(1.0f, std::fabs(c) / 15);
  auto snap = engine::tween::DOLocalRotate(transform(), {0, -(a + c), 0}, duration, engine::tween::RotateMode::Fast);
  snap->SetEase(_snapEase);
  snap->OnComplete([this, index] {
    // The state is settled before the event, so a listener already sees the wheel as focused and
    // at rest.
    _rotationVelocity = 0;
    _snappingInProgress = false;
    _focused = true;
    _snapTween = nullptr;
    SectionFocused.Raise(index);
  });
  _snapTween = snap;
}
