#include "worldmap/camera/GameCamera.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/camera/IBoardCameraHero.h"

namespace {

using engine::Vector3;

// Closer than this the glide back hands over to following, and a glide to a target ends.
constexpr float kArrived = 0.01f;
// Following falls back to the glide when the camera is further behind than this.
constexpr float kFallenBehind = 0.1f;
// The shortest smoothing time of a glide, so that a glide that starts on its aim point still steps.
constexpr float kMinSmoothTime = 0.0001f;

}  // namespace

IGameCamera* IGameCamera::Inst() { return GameCamera::Inst.get(); }

void GameCamera::SetHero(IBoardCameraHero* hero) {
  _hero = hero;
  _heroLife = dynamic_cast<engine::Component*>(hero);
  _heroIsComponent = static_cast<bool>(_heroLife);
}

bool GameCamera::HasHero() const { return _hero && (_heroLife || !_heroIsComponent); }

Vector3 GameCamera::AimAt(Vector3 point) const {
  // At the rig's own depth: the camera glides across the board, never towards it.
  return ClampPosition(point + FromRigFrame({0, 0, ToRigFrame(transform().position() - point).z}));
}

void GameCamera::Init() {
  if (_isInited) return;
  Inst = this;
  _zOffset = CameraObject ? CameraObject->transform().localPosition().z : 0;
  MCamera::Init();
  _rigDepth = ToRigFrame(transform().position()).z;
  _isInited = true;
}

void GameCamera::OnDestroy() {
  if (Inst.get() == this) Inst = nullptr;
}

Vector3 GameCamera::HeroAim() const {
  return HasHero() ? AimAt(_hero->CameraTargetPosition()) : ClampPosition(transform().position());
}

float GameCamera::DistanceTo(Vector3 aim) const { return Vector3::Distance(transform().position(), aim); }

void GameCamera::PlaceCamera() {
  if (!CameraObject || &CameraObject->transform() == &transform()) return;
  const float depth = ToRigFrame(transform().position()).z - _rigDepth;
  CameraObject->transform().SetLocalPosition({0, 0, _zOffset - depth});
}

void GameCamera::ShouldFollowHero() {
  CameraState = ECameraState::ReturningToHero;
  _startDistance = DistanceTo(HeroAim());
}

void GameCamera::MoveToTarget(engine::Transform& target, float cameraSize, std::function<void(float)> onMove) {
  CameraState = ECameraState::MovingToTarget;
  _target = &target;
  _startSize = GetZoom(false);
  _targetSize = cameraSize;
  _moveAction = std::move(onMove);
  _startDistance = DistanceTo(AimAt(target.position()));
}

void GameCamera::TeleportToHero() {
  transform().SetPosition(HeroAim());
  _velocity = Vector3::zero();
  PlaceCamera();
}

void GameCamera::PushCameraState(ECameraState state) {
  if (CameraState != state) CameraState = state;
}

void GameCamera::FrameBoard(Vector3 min, Vector3 max, std::function<std::optional<engine::Rect>()> clearArea) {
  const Vector3 a = ToRigFrame(min);
  const Vector3 b = ToRigFrame(max);
  _ring = Bounds2D{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  _clearArea = std::move(clearArea);
  Reframe();
}

void GameCamera::SetGroundBounds(const Bounds2D& bounds) {
  if (!_ring) SetBounds(bounds);
}

void GameCamera::Reframe() {
  if (!_ring) return;
  const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
  _framedScreen = screen;
  _framedArea = _clearArea ? _clearArea() : std::nullopt;
  engine::Rect area(0, 0, screen.x, screen.y);
  if (_framedArea && _framedArea->width > 0 && _framedArea->height > 0) area = *_framedArea;
  const engine::Vector2 ring = _ring->Max - _ring->Min;
  if (ring.x <= 0 || ring.y <= 0 || screen.y <= 0) return;
  // Pixels a board unit: the ring fills the clear area along its tighter side.
  const float pixels = std::min(area.width / ring.x, area.height / ring.y);
  if (pixels <= 0) return;
  _framedSize = screen.y / 2 / pixels;
  // The view's middle lies off the ring's by as much as the clear area's middle lies off the screen's.
  const engine::Vector2 ringMiddle = (_ring->Min + _ring->Max) * 0.5f;
  const engine::Vector2 middle = ringMiddle + (screen * 0.5f - area.center()) / pixels;
  const engine::Vector2 half = screen * (0.5f / pixels);
  MinMaxOrthoSize.y = std::max(MinMaxOrthoSize.y, _framedSize);
  MinMaxOrthoSize.x = std::min(MinMaxOrthoSize.x, _framedSize);
  SetBounds({middle - half, middle + half});
  // At its widest: the whole ring.
  SetSize(_framedSize);
  ClampRig();
  PlaceCamera();
}

void GameCamera::FocusVovurido() {
  if (_vovuridoLight) _vovuridoLight->SetEnabled(true);
  gameObject().SetActive(true);
}

void GameCamera::HideVovuridoFocus() {
  if (_vovuridoLight) _vovuridoLight->SetEnabled(false);
  gameObject().SetActive(false);
}

void GameCamera::GlideTo(Vector3 aim, float smoothTime) {
  const Vector3 next = Vector3::SmoothDamp(transform().position(), aim, _velocity, std::max(smoothTime, kMinSmoothTime),
                                           std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
  transform().SetPosition(next);
}

void GameCamera::OnLateTick() {
  // A window resized, or a HUD that laid itself out after the frame: the ring is framed anew.
  if (_ring) {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    if (screen != _framedScreen || (!_framedArea && _clearArea)) Reframe();
  }
  // Any drag or pinch takes the camera out of its own hands.
  if (_eControlState != EControlState::None) {
    CameraState = ECameraState::None;
    return;
  }
  if (CameraState == ECameraState::None) return;
  ClampRig();
  const Vector3 aim = HeroAim();
  switch (CameraState) {
    case ECameraState::FollowingHero: {
      transform().SetPosition(Vector3::MoveTowards(transform().position(), aim,
                                                   FollowHeroSpeed * engine::Time::deltaTime()));
      const float distance = DistanceTo(aim);
      if (distance > kFallenBehind) {
        CameraState = ECameraState::ReturningToHero;
        _startDistance = distance;
      } else if (!HasHero() || !_hero->IsWalking()) {
        CameraState = ECameraState::None;
      }
      break;
    }
    case ECameraState::ReturningToHero:
      GlideTo(aim, ReturnToHeroSpeed > 0 ? DistanceTo(aim) / ReturnToHeroSpeed : kMinSmoothTime);
      if (DistanceTo(aim) < kArrived) CameraState = ECameraState::FollowingHero;
      break;
    case ECameraState::MovingToTarget: {
      if (!_target) {
        CameraState = ECameraState::None;
        break;
      }
      const Vector3 goal = AimAt(_target->position());
      GlideTo(goal, MoveToTargetSpeed > 0 ? 1 / MoveToTargetSpeed : kMinSmoothTime);
      const float f = DistanceTo(goal);
      // A glide that started on its goal is done.
      const float g = _startDistance > 0 ? 1 - f / _startDistance : 1;
      if (_targetSize > 0) SetSize(_startSize + (_targetSize - _startSize) * std::clamp(g, 0.0f, 1.0f));
      if (_moveAction) _moveAction(g);
      if (f < kArrived) {
        CameraState = ECameraState::None;
        if (_targetSize > 0) SetSize(_targetSize);
      }
      break;
    }
    default:
      engine::Log::Error("ArgumentOutOfRangeException");
      break;
  }
  ClampRig();
  PlaceCamera();
}
