/*
 * Flies the camera along transitions in routines that advance once a frame. The two public calls
 * start Sequence or Single and keep the handle; the routine passes Step the elapsed share of the
 * transition's Time, then sets the exact end position and zoom. Both routines hold the camera by
 * Ref and test it again after a wait, since it may be gone by then.
 */
#include "worldmap/camera/CameraAnimator.h"

#include <utility>

#include "engine/Time.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "worldmap/camera/CameraWaypoint.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/MCamera.h"

namespace {

using engine::Vector3;

// One frame of a flight between two points: the position eased along the way, the zoom by its curve about
// the middle of the view, so the camera stays on its path whatever the last gesture's zoom point was.
void Step(MCamera& camera, const CameraTransition& transition, Vector3 from, Vector3 to, float share) {
  // Clamped so that a curve rising above 1 can't carry the camera past the end point.
  const float p = engine::Mathf::Clamp01(transition.PositionCurve.Evaluate(share));
  camera.SetPosition(Vector3::Lerp(from, to, p), false);
  camera.SetZoom(transition.ZoomCurve.Evaluate(share), false);
}

}  // namespace

Vector3 CameraWaypoint::Position() const { return transform().position(); }

void CameraAnimator::Init() {
  if (GameCamera::Inst) _mCamera = GameCamera::Inst.get();
}

void CameraAnimator::AnimateTransitionSequence(std::function<void()> callback) {
  if (_transitionSequence.empty() || !_mCamera) {
    if (callback) callback();
    return;
  }
  if (sequence_.IsRunning()) StopRoutine(sequence_);
  if (single_.IsRunning()) StopRoutine(single_);
  auto handle = StartRoutine(Sequence(std::move(callback)));
  // A sequence that needs no wait may have ended already. Its handle is then not stored, so a
  // flight started by its callback keeps its own.
  if (handle.IsRunning()) sequence_ = handle;
}

void CameraAnimator::AnimateTransition(const CameraTransition& transition) {
  if (!_mCamera) return;
  if (single_.IsRunning()) StopRoutine(single_);
  auto handle = StartRoutine(Single(transition));
  if (handle.IsRunning()) single_ = handle;
}

void CameraAnimator::ResetCamera() {
  if (!_mCamera || !_background) return;
  _mCamera->SetPosition(_background->transform().TransformPoint(_background->localBounds().center), true);
  _mCamera->SetZoom(1, false);
}

engine::Routine CameraAnimator::Sequence(std::function<void()> callback) {
  const engine::Ref<MCamera> camera = _mCamera;
  camera->InputEnabled = false;
  for (const CameraTransition& transition : _transitionSequence) {
    if (!camera) co_return;
    float t = 0;
    while (t < transition.Time && camera) {
      // Without both points the camera stays put for Time, then jumps to End if that one is set.
      if (transition.Start && transition.End)
        Step(*camera, transition, transition.Start->position(), transition.End->position(), t / transition.Time);
      // Advanced after the step, so the first frame shows share 0. With a Time of 1 and frames of
      // 0.4 s the shares are 0, 0.4 and 0.8; the lines after the loop supply the 1.
      t += engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
    if (!camera) co_return;
    if (transition.End) camera->SetPosition(transition.End->position(), false);
    camera->SetZoom(transition.ZoomCurve.Evaluate(1), false);
    if (transition.Delay > 0) co_await engine::Delay(transition.Delay);
  }
  if (!camera) co_return;
  camera->InputEnabled = true;
  if (callback) callback();
}

// Taken by value, because the routine outlives the call that passed the transition.
engine::Routine CameraAnimator::Single(CameraTransition transition) {
  const engine::Ref<MCamera> camera = _mCamera;
  if (!transition.Start || !transition.End) co_return;
  // Read once, so waypoints that move or vanish during the flight don't disturb it.
  const Vector3 from = transition.Start->position();
  const Vector3 to = transition.End->position();
  float t = 0;
  while (t < transition.Time && camera) {
    Step(*camera, transition, from, to, t / transition.Time);
    t += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (!camera) co_return;
  camera->SetPosition(to, false);
  camera->SetZoom(transition.ZoomCurve.Evaluate(1), false);
}
