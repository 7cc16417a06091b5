#pragma once

#include <optional>
#include <vector>

#include "engine/camera/CameraView.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Looks from its transform along the transform's forward axis (scale ignored) and converts between world,
// viewport and screen points. Orthographic unless switched to a perspective field of view. Several may run
// at once; each enabled camera on an active object draws, in increasing depth.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool orthographic = true;
  // Half the view height in world units; the half width is this × aspect.
  float orthographicSize = 5;
  // Vertical, in degrees; perspective only.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Draw order: higher draws later (on top).
  float depth = 0;
  // Layers drawn: bit n = layer n.
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0};
  // Normalised part of the screen the camera draws to.
  Rect rect{0, 0, 1, 1};
  // Orthographic only: the view moves and zooms by whole pixels (CameraView::SnappedToPixels), so a camera that
  // sways by fractions of a pixel draws the frame it drew before, which a backend that keeps its frame does not
  // draw again; conversions between screen and world use the same snapped view.
  bool snapToPixels = false;

  // Pixel width / height of its viewport unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_.reset(); }
  // `rect` on the screen, in pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // The camera as values at this moment (pose from the transform), snapped when snapToPixels is set.
  CameraView View() const;
  Matrix4x4 worldToCameraMatrix() const { return View().worldToCameraMatrix(); }
  Matrix4x4 cameraToWorldMatrix() const { return View().cameraToWorldMatrix(); }
  Matrix4x4 projectionMatrix() const { return View().projectionMatrix(); }

  // z of a screen or viewport point is the depth along the camera's forward axis (negative behind).
  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewportPoint(world); }
  // z = distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorldPoint(viewport); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return View().ScreenToViewportPoint(screen); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return View().ViewportToScreenPoint(viewport); }
  // Starts on the near clip plane; an orthographic camera's rays run along its forward axis.
  Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(Vector3 viewport) const { return View().ViewportPointToRay(viewport); }

  // Whether the camera draws objects of `layer`.
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

  // The first enabled camera on an active object tagged "MainCamera", in scene-load then hierarchy order;
  // looked up on every call, so never a destroyed one. Null when there is none.
  static Camera* main();
  // Enabled cameras on active objects, by increasing depth (ties in scene-load then hierarchy order).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

 private:
  std::optional<float> aspectOverride_;
};

}  // namespace engine
