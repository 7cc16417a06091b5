#include "engine/camera/CameraView.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector2 CameraView::HalfExtentsAt(float depth) const {
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {halfHeight * aspect, halfHeight};
}

Matrix4x4 CameraView::cameraToWorldMatrix() const {
  return Matrix4x4::TRS(position, rotation, Vector3::one()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 CameraView::worldToCameraMatrix() const {
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(position, rotation, Vector3::one()).inverse();
}

Matrix4x4 CameraView::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
  // Local camera axes: x right, y up, z forward.
  const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
  const float depth = local.z;
  // A point in the camera's own plane has no perspective projection.
  if (!orthographic && depth == 0) return {0.5f, 0.5f, 0};
  // Behind a perspective camera the negative depth mirrors the point, as the projection does.
  const Vector2 half = HalfExtentsAt(depth);
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, depth};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
  const float depth = viewport.z;
  const Vector2 half = HalfExtentsAt(depth);
  const Vector3 local((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, depth);
  return position + rotation * local;
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
  return {(screen.x - pixelRect.x) / pixelRect.width, (screen.y - pixelRect.y) / pixelRect.height, screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
  return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height,
          viewport.z};
}

Ray CameraView::ViewportPointToRay(Vector3 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, forward());
  return Ray(onNear, onNear - position);
}

}  // namespace engine
