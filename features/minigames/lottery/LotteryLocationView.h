/*
 * Declares the scene component that owns the lottery's camera looks and socket positions. Sockets
 * and camera are assigned from outside, while the private fields are filled in Awake, so Show
 * relies on Awake having run.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine

// The lottery's own location: its orthographic camera under a rig, the sockets of the wheel and of the
// scratching spot, and the camera's three looks.
class LotteryLocationView : public engine::Component {
 public:
  // Both names must match states on layer 0 of the camera's animator, since they are passed to
  // Play as they are.
  static constexpr const char* SelectingState = "Camera_Selecting";
  static constexpr const char* LoseState = "Camera_Lose";

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _eraseSocket;
  engine::Ref<engine::Transform> _wheelSocket;
  engine::Ref<engine::Transform> _erasingCameraSocket;
  engine::Ref<engine::Transform> _wheelCameraSocket;
  // Length of the tween to the wheel; the animator looks take their length from their states.
  float _moveDuration = 1;
  engine::Ref<engine::Animator> _cameraAnimator;

  void Show();
  void Hide();
  engine::Task<> LookAtSelectionWheelAsync();
  engine::Task<> LookAtEraseSocketAsync();
  engine::Task<> LookAtLoseSection();

  engine::Vector3 GetErasingSocketPosition() const;
  engine::Vector3 GetWheelSocketPosition() const;
  engine::Vector3 GetWheelCameraSocketPosition() const;
  engine::Vector3 GetErasingCameraPos() const;
  // Null until Awake has run, and afterwards too if no camera is assigned or it has no parent.
  engine::Transform* CameraRig() const { return _cameraRig.get(); }

 protected:
  void Awake() override;

 private:
  engine::Task<> PlayCameraState(const char* state);

  // The camera's parent; moving it leaves the camera's own local transform to the animator.
  engine::Ref<engine::Transform> _cameraRig;
  engine::Vector3 _originPosition;
  float _originSize = 5;
};
