#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A camera's pose and lens as plain values, with the conversions between world, viewport and screen.
//
// Viewport points run from (0, 0) at the bottom-left of the camera's pixel rectangle to (1, 1) at its
// top-right; screen points are pixels with a bottom-left origin. The z of a viewport or screen point is
// the depth along the camera's forward axis, in world units: positive in front, negative behind.
struct CameraView {
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  bool orthographic = true;
  // Half the view height in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Width / height of the view.
  float aspect = 540.0f / 960.0f;
  Rect pixelRect{0, 0, 540, 960};

  Vector3 forward() const { return rotation * Vector3::forward(); }
  // Half width and half height of the view at `depth` in front of the camera.
  Vector2 HalfExtentsAt(float depth) const;

  // View space looks down −Z (the projection convention), so depth = −z there.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
  }
  Vector3 ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
  }
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near clip plane: along the forward axis when orthographic, away from the camera's position
  // when perspective.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

  // The same orthographic view moved and scaled by whole pixels only: its size rounded to the nearest of the steps
  // that each move the picture's top and bottom edges by one pixel, and its place in the camera's plane (and along
  // its forward axis, which an orthographic picture does not show) rounded to a pixel of that size. The result
  // depends only on the rounded steps and the rotation, so a view that wavers within them gives bit-identical
  // pictures. A perspective view, or one with no pixels, is returned as it is.
  CameraView SnappedToPixels() const;
};

}  // namespace engine
