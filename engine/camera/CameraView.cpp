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

CameraView CameraView::SnappedToPixels() const {
  const double height = pixelRect.height;
  if (!orthographic || !(height >= 1) || !(orthographicSize > 0)) return *this;
  CameraView snapped = *this;
  // A size s draws height / (2 s) pixels a unit: a step of 2 / height of the size moves each edge, height / 2
  // pixels from the centre, by one pixel. The steps are a geometric series, so they are the same at any zoom.
  const double step = std::log1p(2 / height);
  const double size = std::exp(std::round(std::log(static_cast<double>(orthographicSize)) / step) * step);
  snapped.orthographicSize = static_cast<float>(size);
  const double unit = 2 * size / height;
  const Vector3 axes[] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
  double place[3] = {0, 0, 0};
  for (const Vector3& axis : axes) {
    const double along = std::round(Vector3::Dot(position, axis) / unit) * unit;
    place[0] += along * axis.x;
    place[1] += along * axis.y;
    place[2] += along * axis.z;
  }
  snapped.position = Vector3(static_cast<float>(place[0]), static_cast<float>(place[1]), static_cast<float>(place[2]));
  return snapped;
}

}  // namespace engine
