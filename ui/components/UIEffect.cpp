/*
 * Holds the shine's values and writes them into the vertices each time the mesh is rebuilt.
 * Changing a value shows nothing until SetMeshDirty requests that rebuild; the animation in Update
 * does so itself every frame.
 */
#include "ui/components/UIEffect.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/Time.h"

void UIEffect::Set(float intensity, float position, float angle) {
  intensity_ = intensity;
  position_ = position;
  angle_ = angle;
}

void UIEffect::SetMeshDirty() {
  if (_image) _image->SetVerticesDirty();
}

void UIEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (vh.vertices.empty()) return;
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const engine::ui::UIVertex& v : vh.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  const float width = maxX - minX;
  const float height = maxY - minY;
  // Maps a position of 0..1 to -1..1: 0 gives -1, and 0.25 gives -0.5.
  const float band = position_ * 2 - 1;
  const float radians = angle_ * (std::numbers::pi_v<float> / 180.0f);
  for (engine::ui::UIVertex& v : vh.vertices) {
    v.uv2 = {(v.position.x - minX) / width, (v.position.y - minY) / height, band, radians};
    v.uv3 = {_shineOptions.Width * 0.5f, intensity_, 0, 0};
  }
}

void UIEffect::Update() {
  if (!_animate) return;
  _animationTimer += engine::Time::unscaledDeltaTime();
  // Restarting at 0 drops the excess time and keeps the curve's input from passing 1.
  if (_animationTimer > _animationTime) _animationTimer = 0;
  position_ = _positionCurve.Evaluate(_animationTimer / _animationTime);
  SetMeshDirty();
}

void UIEffect::OnDisable() {
  position_ = 0;
  SetMeshDirty();
}
