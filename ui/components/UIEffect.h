#pragma once

#include "core/ShineOptions.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

// Feeds a shine shader through its image's vertices: the third UV channel carries the vertex's share of
// the bounds, the band's position (−1..1) and its angle in radians; the fourth the half width and the
// intensity. With `_animate` it sweeps the band by its curve on unscaled time; disabling it puts the band
// back at 0.
class UIEffect : public engine::Component, public engine::ui::IMeshModifier {
 public:
  ShineOptions _shineOptions;
  engine::Ref<engine::ui::Image> _image;
  bool _animate = false;
  engine::AnimationCurve _positionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _animationTime = 1;
  float _animationTimer = 0;

  float Intensity() const { return intensity_; }
  void SetIntensity(float v) { intensity_ = v; }
  float Position() const { return position_; }
  void SetPosition(float v) { position_ = v; }
  float Angle() const { return angle_; }
  void SetAngle(float v) { angle_ = v; }
  // Stores the three values; the vertices are rebuilt only on SetMeshDirty.
  void Set(float intensity, float position, float angle);
  void SetMeshDirty();

  void ModifyMesh(engine::ui::VertexHelper& vh) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  float intensity_ = 0;
  float position_ = 0;
  float angle_ = 0;
};
