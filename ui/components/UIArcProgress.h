#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
}

// An arc progress bar drawn as its own mesh: a band `thickness` wide inside `radius`, centred on the
// positive x axis, whose angle is `maxAngle` times the fill. Optional caps sit on the band's middle at the
// two ends, `capSize` square, and hide with the arc at a fill of 0.
class UIArcProgress : public engine::ui::Graphic {
 public:
  float maxAngle = 180;
  float radius = 100;
  float thickness = 20;
  int segments = 64;
  float capSize = 20;
  engine::Ref<engine::RectTransform> leftCap;
  engine::Ref<engine::RectTransform> rightCap;

  float Value() const { return _value; }
  // Clamped to 0..1; a value that does not really differ from the current one redraws nothing.
  void SetValue(float value);
  void UpdateCaps();
  // The point at `angleDeg` degrees on the circle of radius `r` around the centre.
  static engine::Vector2 GetPointOnArc(float angleDeg, float r);

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
  void OnRectTransformDimensionsChange() override;

 private:
  float _value = 1;
};
