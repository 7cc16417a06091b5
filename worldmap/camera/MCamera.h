#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/camera/Bounds2D.h"
#include "worldmap/camera/EControlState.h"
#include "worldmap/camera/IMCamera.h"

namespace engine {
class AnimationCurve;
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The pan and zoom camera of every top-down view the player drags and pinches. It sits on a rig object that
// carries an orthographic camera (usually a child): one-finger and left-button drags pan the rig, pinches and
// the wheel change the camera's orthographic size, and the rig stays inside pan bounds laid along its own x
// and y axes while the size stays inside its limits. It does not run by itself: its owner calls `LateTick`
// once per frame, after `Init`.
//
// Normalised zoom: 0 is the closest view (`MinMaxOrthoSize.x`), 1 the widest that fits the bounds.
class MCamera : public engine::Component, public IMCamera {
 public:
  // Whether touch and mouse input is read; owners switch it off during animations and panels.
  bool InputEnabled = true;
  engine::Ref<engine::Camera> CameraObject;
  // The pan position comes from `PanOverride` (-1 to 1 per axis, across the bounds) instead of input.
  bool OverridePan = false;
  engine::Vector2 PanOverride;
  // Multiplier of the dragged world distance.
  float PanSpeed = 1;
  bool AllowPanX = true;
  bool AllowPanY = true;
  // The zoom is held at the normalised value set with `SetZoomOverride` (0 at first).
  bool OverrideZoom = false;
  // Size change per pixel of pinch distance change, and per wheel step.
  float TouchZoomSpeed = 0.01f;
  float MouseZoomSpeed = 1;
  // Ctrl with + (the = key or the keypad's plus) zooms in and Ctrl with - out, one wheel step a press,
  // about the middle of the view: the desktop's pinch where a view asks for it.
  bool KeyboardZoom = false;
  // The size and bounds `Init` sets.
  float DefaultOrthoSize = 5;
  // x: the smallest size (closest view); y: the largest.
  engine::Vector2 MinMaxOrthoSize{1, 100};
  Bounds2D DefaultBounds{{-1000, -1000}, {1000, 1000}};
  // Input over a user-interface element cancels panning and zooming.
  bool _handleUi = true;

  // Raised with the normalised zoom whenever the zoom is set or changed by a gesture.
  engine::Event<float> OnZoomEvent;

  // The default bounds and size; caches the camera's and the rig's transforms.
  void Init() override;
  // One frame of input, gestures, overrides and clamping, then `OnLateTick`.
  void LateTick() override;

  float Aspect() const override;
  void SetBounds(float minX, float minY, float maxX, float maxY) override { SetBounds(Bounds2D{{minX, minY}, {maxX, maxY}}); }
  // The bounds become `bounds`; the size and the rig are clamped into them.
  void SetBounds(const Bounds2D& bounds);
  // The same with the x and z of the sprite's world bounds.
  void SetBounds(const engine::SpriteRenderer& sprite);
  void SetMinMaxOrthoSize(engine::Vector2 minMax) { MinMaxOrthoSize = minMax; }
  // The orthographic size, or normalised to the closest (0) to the widest view that fits (1); 0 when the
  // two are the same.
  float GetZoom(bool normalised) const override;
  // Size := the normalised `value` between the closest and the widest view; with `transpose` the world
  // point under the last zoom position stays where it is on the screen.
  void SetZoom(float value, bool transpose);
  // The same keeping `worldPoint` in place.
  void SetZoom(float value, engine::Vector3 worldPoint);
  void SetPosition(engine::Vector3 position, bool ignoreBounds);
  // Moves the rig straight towards `position` (held at the rig's depth, clamped into the bounds) by at most
  // `maxStep`; a negative step moves away from it.
  void MoveTo(engine::Vector3 position, float maxStep);
  // Animates the normalised zoom to `to` over `time` seconds eased by `curve`, keeping the zoom position in
  // place; after every step `onUpdate`, then `OnZoomEvent` once more; at the end `onComplete`. Completes when
  // the animation has finished (or the camera is gone).
  engine::Task<> CameraZoomToAnimationAsync(float to, float time, const engine::AnimationCurve& curve,
                                            std::function<void()> onUpdate, std::function<void()> onComplete);
  void Enable(bool enabled) override;
  void SetInputEnabled(bool enabled) override { InputEnabled = enabled; }
  bool IsInputEnabled() const override { return InputEnabled; }
  engine::Event<float>& ZoomEvent() override { return OnZoomEvent; }
  engine::Camera* ViewCamera() const override { return CameraObject.get(); }
  void SetZoomOverride(float value) { _zoomOverride = value; }

  EControlState ControlState() const { return _eControlState; }
  const Bounds2D& CurrentBounds() const { return _currentBounds; }
  // The range the rig's position may take along its x and y, after the half view is taken off the bounds.
  Bounds2D AdjustedBounds() const;
  // The largest size at which the view still fits the bounds (never above `MinMaxOrthoSize.y`).
  float MaxFitSize() const;
  // The point clamped into the bounds along the rig's x and y; its depth is kept.
  engine::Vector3 ClampPosition(engine::Vector3 position) const;
  // `point` at the rig's own depth, so that placing the rig there moves it across the view only.
  engine::Vector3 AtRigDepth(engine::Vector3 point) const;

 protected:
  // Empty here; subclasses drive the camera by themselves in it.
  virtual void OnLateTick() {}

  // The camera's orthographic size, 0 without a camera.
  float Size() const;
  void SetSize(float size);
  float ClampSize(float size) const;
  void ClampRig();
  // The world point under a screen position, at the camera's current size.
  engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;
  // A world direction in the rig's own frame (its rotation and scale, no translation), and back.
  engine::Vector3 ToRigFrame(engine::Vector3 world) const;
  engine::Vector3 FromRigFrame(engine::Vector3 local) const;
  // `delta` along the rig's allowed pan axes only, its depth dropped.
  engine::Vector3 PanDelta(engine::Vector3 delta) const;
  // Moves the rig so that `worldPoint` stays under the same screen point after the size went from
  // `oldSize` to `newSize`; nothing from a size of 0.
  void KeepInPlace(engine::Vector3 worldPoint, float oldSize, float newSize);
  void RaiseZoom() { OnZoomEvent.Raise(GetZoom(true)); }

  engine::Transform* CameraTransform = nullptr;
  engine::Transform* Transform = nullptr;
  EControlState _eControlState = EControlState::None;
  EControlState _oldEControlState = EControlState::None;
  Bounds2D _currentBounds = DefaultBounds;
  float _zoomOverride = 0;
  float _zoomDelta = 0;
  engine::Vector2 _panStartPos;
  engine::Vector2 _panPosition;
  engine::Vector2 _zoomPosition;

 private:
  void ReadTouch();
  void ReadMouse();
  void ReadKeys();
  void Pan();
  void Zoom();
  void ApplyPanOverride();
  // Between the frames of a gesture: back to the state before it.
  void Remember(EControlState next);
};
