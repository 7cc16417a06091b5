/*
 * Turns touch, mouse and key input into moves of a rig and changes of its camera's orthographic
 * size, keeping both within limits. The readers only set the shared control state, screen
 * positions and zoom delta; `Pan` and `Zoom` act on them later in the same `LateTick`, then the
 * overrides, which therefore win, and a last clamp. Positions are clamped along the rig's own
 * axes, and since the allowed range depends on the size, code that changes both settles the size
 * first.
 */
#include "worldmap/camera/MCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Sizes closer than this are the same size: a zoom step that changes nothing moves nothing.
bool SizeChanged(float a, float b) {
  // The threshold grows with the sizes: around 5 a difference must reach 0.000005 to count.
  const float diff = std::abs(a - b);
  return diff >= 1e-6f * std::max(std::abs(a), std::abs(b)) && diff > 1e-7f;
}

}  // namespace

void MCamera::Init() {
  _currentBounds = DefaultBounds;
  SetSize(DefaultOrthoSize);
  CameraTransform = CameraObject ? &CameraObject->transform() : nullptr;
  Transform = &transform();
}

float MCamera::Aspect() const { return CameraObject ? CameraObject->aspect() : 1.0f; }

float MCamera::Size() const { return CameraObject ? CameraObject->orthographicSize : 0.0f; }

void MCamera::SetSize(float size) {
  if (CameraObject) CameraObject->orthographicSize = size;
}

// The size is half the view's height, and size times aspect half its width, so each side of the
// bounds sets a limit. Bounds 30 wide and 20 high at aspect 2 allow min(10, 7.5) = 7.5.
float MCamera::MaxFitSize() const {
  const float width = _currentBounds.Max.x - _currentBounds.Min.x;
  const float height = _currentBounds.Max.y - _currentBounds.Min.y;
  const float aspect = Aspect();
  float fit = std::min(height / 2, MinMaxOrthoSize.y);
  if (aspect > 0) fit = std::min(fit, width / 2 / aspect);
  return fit;
}

float MCamera::ClampSize(float size) const {
  // The smallest size wins over the largest fit: bounds too small for it pin the view to their middle.
  return std::max(MinMaxOrthoSize.x, std::min(size, MaxFitSize()));
}

// The rig keeps half a view away from each edge: x from 0 to 30 at size 5 and aspect 2 leaves 10
// to 20. At size 10 that would be 20 to 10, which collapses to 15. Min never ends above Max, as
// `std::clamp` in the callers requires.
Bounds2D MCamera::AdjustedBounds() const {
  const float size = Size();
  const Vector2 half{size * Aspect(), size};
  Bounds2D range{_currentBounds.Min + half, _currentBounds.Max - half};
  // A view wider than the bounds on an axis stands at the middle of it.
  if (range.Min.x > range.Max.x) range.Min.x = range.Max.x = (range.Min.x + range.Max.x) / 2;
  if (range.Min.y > range.Max.y) range.Min.y = range.Max.y = (range.Min.y + range.Max.y) / 2;
  return range;
}

// Undoes rotation and scale but not the rig's position, so the pan bounds are measured from the
// world origin and stay put while the rig moves. An axis of zero scale gives 0 instead of a
// division by zero.
Vector3 MCamera::ToRigFrame(Vector3 world) const {
  const engine::Transform& rig = transform();
  const Vector3 turned = engine::Quaternion::Inverse(rig.rotation()) * world;
  const Vector3 scale = rig.lossyScale();
  const auto divide = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
  return {divide(turned.x, scale.x), divide(turned.y, scale.y), divide(turned.z, scale.z)};
}

Vector3 MCamera::FromRigFrame(Vector3 local) const {
  const engine::Transform& rig = transform();
  const Vector3 scale = rig.lossyScale();
  return rig.rotation() * Vector3{local.x * scale.x, local.y * scale.y, local.z * scale.z};
}

Vector3 MCamera::ClampPosition(Vector3 position) const {
  const Vector3 local = ToRigFrame(position);
  const Bounds2D range = AdjustedBounds();
  const float x = std::clamp(local.x, range.Min.x, range.Max.x);
  const float y = std::clamp(local.y, range.Min.y, range.Max.y);
  // Only the correction goes back through the rig's frame: a point inside stays exactly where it is.
  if (x == local.x && y == local.y) return position;
  return position + FromRigFrame({x - local.x, y - local.y, 0});
}

void MCamera::ClampRig() { transform().SetPosition(ClampPosition(transform().position())); }

Vector3 MCamera::PanDelta(Vector3 delta) const {
  Vector3 local = ToRigFrame(delta);
  if (!AllowPanX) local.x = 0;
  if (!AllowPanY) local.y = 0;
  local.z = 0;
  return FromRigFrame(local);
}

Vector3 MCamera::ScreenToWorld(Vector2 screen) const {
  // Without a camera every screen point maps to the rig itself, so pans come out as zero and
  // `KeepInPlace` finds no offset to correct.
  if (!CameraObject) return transform().position();
  return CameraObject->ScreenToWorldPoint({screen.x, screen.y, 0});
}

// The world offset behind a fixed screen point scales with the size. Going from 10 to 5, a point 8
// to the right pulls the rig 4 towards it, and the remaining 4 at half the size is the same spot
// on the screen. The new size must be set before this call, because the clamp uses it; at an edge
// the clamp wins and the point slips.
void MCamera::KeepInPlace(Vector3 worldPoint, float oldSize, float newSize) {
  if (oldSize == 0) return;
  const Vector3 position = transform().position();
  transform().SetPosition(position + PanDelta((worldPoint - position) * (1 - newSize / oldSize)));
  ClampRig();
}

void MCamera::SetBounds(const Bounds2D& bounds) {
  _currentBounds = bounds;
  // Size first, since the range for the rig depends on it. No zoom event is raised here.
  SetSize(ClampSize(Size()));
  ClampRig();
}

void MCamera::SetBounds(const engine::SpriteRenderer& sprite) {
  const engine::Bounds world = sprite.bounds();
  const Vector3 min = world.center - world.extents;
  const Vector3 max = world.center + world.extents;
  SetBounds(Bounds2D{{min.x, min.z}, {max.x, max.z}});
}

float MCamera::GetZoom(bool normalised) const {
  const float size = Size();
  if (!normalised) return size;
  const float min = MinMaxOrthoSize.x;
  const float max = MaxFitSize();
  // Bounds that fit only the closest view leave no span to divide by. Otherwise, with sizes from 1
  // to 7.5, a size of 4.25 gives 3.25 / 6.5 = 0.5.
  if (max - min == 0) return 0;
  return std::clamp((size - min) / (max - min), 0.0f, 1.0f);
}

// The point under `_zoomPosition` is read before the size changes, since afterwards the same pixel
// shows another point. Without `transpose` the rig is left unclamped until the next `LateTick`.
void MCamera::SetZoom(float value, bool transpose) {
  const float oldSize = Size();
  const Vector3 under = ScreenToWorld(_zoomPosition);
  const float min = MinMaxOrthoSize.x;
  const float newSize = ClampSize(min + (MaxFitSize() - min) * std::clamp(value, 0.0f, 1.0f));
  SetSize(newSize);
  if (transpose) KeepInPlace(under, oldSize, newSize);
  RaiseZoom();
}

void MCamera::SetZoom(float value, Vector3 worldPoint) {
  const float oldSize = Size();
  const float min = MinMaxOrthoSize.x;
  const float newSize = ClampSize(min + (MaxFitSize() - min) * std::clamp(value, 0.0f, 1.0f));
  SetSize(newSize);
  KeepInPlace(worldPoint, oldSize, newSize);
  RaiseZoom();
}

void MCamera::SetPosition(Vector3 position, bool ignoreBounds) {
  // Ignoring the bounds lasts only until the next `LateTick`, which clamps the rig again.
  transform().SetPosition(ignoreBounds ? position : ClampPosition(position));
}

Vector3 MCamera::AtRigDepth(Vector3 point) const {
  const engine::Transform& rig = transform();
  Vector3 local = rig.InverseTransformVector(point);
  local.z = rig.InverseTransformVector(rig.position()).z;
  return rig.TransformVector(local);
}

void MCamera::MoveTo(Vector3 position, float maxStep) {
  const Vector3 current = transform().position();
  // The goal at the rig's own depth: only its x and y along the rig count.
  const Vector3 goal = ClampPosition(position + FromRigFrame({0, 0, ToRigFrame(current - position).z}));
  // Only the goal is clamped, so a negative step can leave the bounds until the next `LateTick`.
  transform().SetPosition(Vector3::MoveTowards(current, goal, maxStep));
}

engine::Task<> MCamera::CameraZoomToAnimationAsync(float to, float time, const engine::AnimationCurve& curve,
                                                   std::function<void()> onUpdate,
                                                   std::function<void()> onComplete) {
  // The tween may outlive the camera, so callbacks that touch it go through `self` and test it
  // first.
  engine::Ref<MCamera> self(this);
  auto tween = engine::tween::To([self] { return self ? self->GetZoom(true) : 0.0f; },
                                 [self](float value) {
                                   if (self) self->SetZoom(value, true);
                                 },
                                 to, time);
  tween->SetTarget(gameObject());
  if (curve.length() > 0) tween->SetEase(curve);
  tween->OnUpdate([self, onUpdate] {
    if (!self) return;
    if (onUpdate) onUpdate();
    self->RaiseZoom();
  });
  tween->OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  co_await tween->AwaitForCompletion();
}

void MCamera::Enable(bool enabled) {
  if (CameraObject) CameraObject->SetEnabled(enabled);
}

// Only one earlier state is kept: calling this while already in `next` would overwrite it and lose
// the way back.
void MCamera::Remember(EControlState next) {
  _oldEControlState = _eControlState;
  _eControlState = next;
}

void MCamera::LateTick() {
  if (InputEnabled) {
    ReadTouch();
    ReadMouse();
    // After the mouse: with the wheel still, `ReadMouse` ends a zoom, so a key step set earlier
    // would be dropped before `Zoom` saw it.
    if (KeyboardZoom) ReadKeys();
  }
  if (_eControlState == EControlState::Panning) Pan();
  if (_eControlState == EControlState::Zooming) Zoom();
  if (OverrideZoom) {
    // Held about the middle of the view: the rig stays where it is.
    if (CameraObject) {
      const Vector3 centre = CameraObject->WorldToScreenPoint(transform().position());
      _zoomPosition = {centre.x, centre.y};
    }
    SetZoom(_zoomOverride, true);
  }
  if (OverridePan) ApplyPanOverride();
  // Catches limits, aspect or positions changed outside the gestures. `OnLateTick` follows, so a
  // subclass moving the rig there must clamp for itself or wait a frame.
  SetSize(ClampSize(Size()));
  ClampRig();
  OnLateTick();
}

// The rig moves against the drag, so the ground stays under the finger: 2 units to the right move
// it 2 to the left at `PanSpeed` 1. Resetting the start leaves only new movement for the next
// frame.
void MCamera::Pan() {
  const Vector3 start = ScreenToWorld(_panStartPos);
  const Vector3 current = ScreenToWorld(_panPosition);
  _panStartPos = _panPosition;
  const Vector3 position = transform().position();
  transform().SetPosition(ClampPosition(position + PanDelta(start - current) * PanSpeed));
}

void MCamera::Zoom() {
  const float oldSize = Size();
  const Vector3 under = ScreenToWorld(_zoomPosition);
  const float newSize = ClampSize(oldSize + _zoomDelta);
  SetSize(newSize);
  // At a size limit the step changes nothing, so the rig must not drift; the event is raised all
  // the same.
  if (SizeChanged(oldSize, newSize)) KeepInPlace(under, oldSize, newSize);
  RaiseZoom();
}

// Spans the range left after the half view, so -1 and 1 bring the view's edge to the bounds' edge.
// With x from 10 to 20, an override of 0.5 becomes 0.75 and gives 17.5. The allowed pan axes play
// no part.
void MCamera::ApplyPanOverride() {
  const Vector3 position = transform().position();
  const Vector3 local = ToRigFrame(position);
  const Bounds2D range = AdjustedBounds();
  const float tx = std::clamp((PanOverride.x + 1) / 2, 0.0f, 1.0f);
  const float ty = std::clamp((PanOverride.y + 1) / 2, 0.0f, 1.0f);
  const float x = engine::Mathf::Lerp(range.Min.x, range.Max.x, tx);
  const float y = engine::Mathf::Lerp(range.Min.y, range.Max.y, ty);
  transform().SetPosition(ClampPosition(position + FromRigFrame({x - local.x, y - local.y, 0})));
}

void MCamera::ReadTouch() {
  using engine::Input;
  using engine::TouchPhase;
  if (!Input::touchSupported() || Input::touchCount() == 0) return;
  const engine::Touch first = Input::GetTouch(0);
  if (_handleUi && Input::IsPointerOverUI(first.position)) {
    _eControlState = EControlState::None;
    return;
  }
  if (Input::touchCount() == 1) {
    switch (first.phase) {
      case TouchPhase::Began:
        _panStartPos = _panPosition = first.position;
        Remember(EControlState::Panning);
        break;
      case TouchPhase::Moved:
        // A finger still down after a pinch finds the state at None, so it pans only once lifted
        // and put down again.
        if (_eControlState == EControlState::Panning) _panPosition = first.position;
        break;
      case TouchPhase::Ended:
        if (_eControlState == EControlState::Panning) _eControlState = _oldEControlState;
        break;
      case TouchPhase::Stationary:
      case TouchPhase::Canceled:
        break;
    }
    return;
  }
  if (Input::touchCount() != 2) return;
  const engine::Touch second = Input::GetTouch(1);
  if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
    Remember(EControlState::Zooming);
    return;
  }
  if (_eControlState != EControlState::Zooming) return;
  // A lifted finger ends the pinch; so does one the system took away.
  const auto lifted = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; };
  if (lifted(first.phase) || lifted(second.phase)) {
    _eControlState = EControlState::None;
    return;
  }
  if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
    const Vector2 firstBefore = first.position - first.deltaPosition;
    const Vector2 secondBefore = second.position - second.deltaPosition;
    const float before = Vector2::Distance(firstBefore, secondBefore);
    const float now = Vector2::Distance(first.position, second.position);
    // Fingers spreading from 200 to 250 pixels give -50 * 0.01 = -0.5, a smaller size and so a
    // closer view.
    _zoomDelta = (before - now) * TouchZoomSpeed;
    _zoomPosition = (first.position + second.position) * 0.5f;
  }
}

void MCamera::ReadMouse() {
  using engine::Input;
  if (Input::touchCount() > 0) return;
  const float wheel = Input::mouseScrollDelta().y;
  // An idle mouse changes nothing: the UI is not asked about it every frame.
  const bool active = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
  if (!active && wheel == 0 && _eControlState == EControlState::None) return;
  const Vector3 mouse = Input::mousePosition();
  const Vector2 pointer{mouse.x, mouse.y};
  if (_handleUi && Input::IsPointerOverUI(pointer)) {
    _eControlState = EControlState::None;
    return;
  }
  // A wheel zoom ends before a press is read, so a drag that follows it does not return to zooming.
  if (wheel == 0 && _eControlState == EControlState::Zooming) _eControlState = _oldEControlState;
  if (Input::GetMouseButtonDown(0)) {
    _panStartPos = _panPosition = pointer;
    Remember(EControlState::Panning);
  } else if (Input::GetMouseButton(0)) {
    _panPosition = pointer;
  } else if (Input::GetMouseButtonUp(0)) {
    _eControlState = _oldEControlState;
  }
  if (wheel != 0) {
    // Remembered once per run of wheel steps, so a drag underneath is still known and resumes when
    // the wheel stops.
    if (_eControlState != EControlState::Zooming) Remember(EControlState::Zooming);
    _zoomDelta = -(wheel * MouseZoomSpeed);
    _zoomPosition = pointer;
  }
  // Ends a pan whose release was not read, for example while input was off.
  if (_eControlState == EControlState::Panning && !Input::GetMouseButton(0)) _eControlState = EControlState::None;
}

void MCamera::ReadKeys() {
  using engine::Input;
  using engine::KeyCode;
  if (!Input::GetKey(KeyCode::LeftControl) && !Input::GetKey(KeyCode::RightControl)) return;
  const bool in = Input::GetKeyDown(KeyCode::Equals);
  const bool out = Input::GetKeyDown(KeyCode::Minus);
  if (in == out) return;
  // One wheel step about the middle of the view; the step ends at the next frame without a key or wheel.
  if (_eControlState != EControlState::Zooming) Remember(EControlState::Zooming);
  _zoomDelta = in ? -MouseZoomSpeed : MouseZoomSpeed;
  if (CameraObject) _zoomPosition = {CameraObject->pixelWidth() / 2.0f, CameraObject->pixelHeight() / 2.0f};
}
