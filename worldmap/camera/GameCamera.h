#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "worldmap/camera/ECameraState.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/camera/MCamera.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

// The board camera: the player pans and zooms it like any pan and zoom camera, and between gestures it
// drives itself. It follows the walking hero, glides back to the hero after the player has looked
// elsewhere, glides to a target (optionally blending its size), and jumps to the hero when the board is
// loaded. Any gesture ends what it was doing until something asks it to follow the hero again.
class GameCamera : public MCamera, public IGameCamera {
 public:
  // Registered by the first `Init`.
  static inline engine::Ref<GameCamera> Inst;

  // The glide back to the hero: its smoothing time is the distance divided by this.
  float ReturnToHeroSpeed = 8;
  // World units a second while following the walking hero.
  float FollowHeroSpeed = 6;
  // The glide to a target: its smoothing time is 1 / this.
  float MoveToTargetSpeed = 2;
  ECameraState CameraState = ECameraState::None;
  // The board's spotlight.
  engine::Ref<engine::Light> _vovuridoLight;

  void SetHero(IBoardCameraHero* hero) override;
  void Init() override;
  void LateTick() override { MCamera::LateTick(); }
  void SetInputEnabled(bool enabled) override { InputEnabled = enabled; }
  bool IsInputEnabled() const override { return InputEnabled; }
  ECameraState State() const override { return CameraState; }
  void ShouldFollowHero() override;
  // Glides to `target` (clamped into the bounds), blending the size to `cameraSize` when it is above 0;
  // `onMove` receives the share of the way done.
  void MoveToTarget(engine::Transform& target, float cameraSize, std::function<void(float)> onMove) override;
  void TeleportToHero() override;
  void PushCameraState(ECameraState state) override;
  void FrameBoard(engine::Vector3 min, engine::Vector3 max,
                  std::function<std::optional<engine::Rect>()> clearArea) override;
  // The pan bounds of the district's ground picture, kept until the board frames its ring.
  void SetGroundBounds(const Bounds2D& bounds);
  // The size at which the framed ring fills the clear area; 0 before the board frames it.
  float FramedSize() const { return _framedSize; }
  void FocusVovurido() override;
  void HideVovuridoFocus() override;
  bool IsInited() const { return _isInited; }

 protected:
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  bool HasHero() const;
  // `point` at the rig's depth, clamped into the bounds.
  engine::Vector3 AimAt(engine::Vector3 point) const;
  // The hero's aim point so; the rig's own position, clamped, without a hero.
  engine::Vector3 HeroAim() const;
  float DistanceTo(engine::Vector3 aim) const;
  // Keeps the camera at its depth above the scene however the rig moves along its third axis.
  void PlaceCamera();
  void GlideTo(engine::Vector3 aim, float smoothTime);
  // Lays the view out round the framed ring for the screen's size now: the bounds are the screen's view
  // at the size that fits the ring into the clear area, placed so that the ring stands in that area.
  void Reframe();

  // The framed ring on the rig's own x and y axes, and what says where the HUD leaves the board clear.
  std::optional<Bounds2D> _ring;
  std::function<std::optional<engine::Rect>()> _clearArea;
  // The screen size and the clear area the frame was laid out for.
  engine::Vector2 _framedScreen;
  std::optional<engine::Rect> _framedArea;
  float _framedSize = 0;

  IBoardCameraHero* _hero = nullptr;
  // Reads empty once the hero's scene object is gone.
  engine::Ref<engine::Component> _heroLife;
  bool _heroIsComponent = false;
  float _startSize = 0;
  float _targetSize = 0;
  float _startDistance = 0;
  engine::Ref<engine::Transform> _target;
  std::function<void(float)> _moveAction;
  engine::Vector3 _velocity;
  float _zOffset = 0;
  // The rig's position along its third axis at initialisation.
  float _rigDepth = 0;
  bool _isInited = false;
};
