/*
 * Moves the lottery's camera between its looks and gives out the positions where the wheel and
 * ticket belong. The look at the wheel is a tween of the camera rig; the other two are animator
 * states. Awake records the starting pose that Show restores.
 */
#include "features/minigames/lottery/LotteryLocationView.h"

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

namespace {
// An unassigned socket yields the origin.
engine::Vector3 SocketPosition(const engine::Ref<engine::Transform>& socket) {
  return socket ? socket->position() : engine::Vector3::zero();
}
}  // namespace

void LotteryLocationView::Awake() {
  if (_camera) {
    _cameraRig = _camera->transform().parent();
    _originSize = _camera->orthographicSize;
  }
  // The starting position comes from the erasing camera socket, not from where the rig stands in
  // the scene.
  _originPosition = GetErasingCameraPos();
  if (_cameraRig) _cameraRig->SetPosition(GetErasingSocketPosition());
}

void LotteryLocationView::Show() {
  gameObject().SetActive(true);
  if (_cameraAnimator) _cameraAnimator->Rebind();
  // Placed after the rebind, so the recorded pose is the last one applied.
  if (_cameraRig) _cameraRig->SetPosition(_originPosition);
  if (_camera) _camera->orthographicSize = _originSize;
}

void LotteryLocationView::Hide() {
  if (_cameraAnimator) _cameraAnimator->Rebind();
  gameObject().SetActive(false);
}

engine::Task<> LotteryLocationView::LookAtSelectionWheelAsync() {
  if (!_cameraRig) co_return;
  auto move = engine::tween::DOMove(*_cameraRig, GetWheelCameraSocketPosition(), _moveDuration);
  move->SetEase(engine::tween::Ease::OutQuad);
  // Waits for the tween to be killed, so the task also finishes if the move is cut short.
  engine::Task<> done = move->AwaitForKill();
  co_await done;
}

// Restarts the state from its beginning and waits until it has played through once with no
// transition running. Without an animator it finishes at once.
engine::Task<> LotteryLocationView::PlayCameraState(const char* state) {
  engine::Ref<engine::Animator> animator = _cameraAnimator;
  if (!animator) co_return;
  animator->Play(state, 0, 0);
  std::function<bool()> finished = [animator] {
    // The animator may be destroyed during the wait; its null handle then ends the wait.
    return !animator || (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1 && !animator->IsInTransition(0));
  };
  engine::Wait wait = engine::WaitUntil(finished);
  co_await wait;
}

engine::Task<> LotteryLocationView::LookAtEraseSocketAsync() {
  return PlayCameraState(SelectingState);
}

engine::Task<> LotteryLocationView::LookAtLoseSection() {
  return PlayCameraState(LoseState);
}

engine::Vector3 LotteryLocationView::GetErasingSocketPosition() const {
  return SocketPosition(_eraseSocket);
}

engine::Vector3 LotteryLocationView::GetWheelSocketPosition() const {
  return SocketPosition(_wheelSocket);
}

engine::Vector3 LotteryLocationView::GetWheelCameraSocketPosition() const {
  return SocketPosition(_wheelCameraSocket);
}

engine::Vector3 LotteryLocationView::GetErasingCameraPos() const {
  return SocketPosition(_erasingCameraSocket);
}
