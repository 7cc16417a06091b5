/*
 * Builds the arc as a strip of quads between an outer and an inner circle and keeps the end caps
 * on its ends. SetValue marks the mesh dirty, and the graphic system later calls OnPopulateMesh to
 * draw it. The caps are separate objects, so they are placed again on a new value, a rebuild or a
 * resize.
 */
#include "ui/components/UIArcProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {

bool ArcFillsEqual(float a, float b) {
  // The tolerance grows with the values. Its tiny floor makes 0 equal to 0, where the relative
  // part is 0 and the strict comparison would fail.
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::min());
}

}  // namespace

void UIArcProgress::SetValue(float value) {
  value = engine::Mathf::Clamp01(value);
  if (ArcFillsEqual(value, _value)) return;
  _value = value;
  SetVerticesDirty();
  if (isActiveAndEnabled()) UpdateCaps();
}

engine::Vector2 UIArcProgress::GetPointOnArc(float angleDeg, float r) {
  const float radians = angleDeg * engine::Mathf::Deg2Rad;
  return {std::cos(radians) * r, std::sin(radians) * r};
}

void UIArcProgress::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  if (_value > 0 && thickness > 0 && segments > 1) {
    const int covered = static_cast<int>(std::ceil(_value * static_cast<float>(segments)));
    // A fill of 0.5 with 64 segments covers 32 and gives 31 quads; very small fills still get one.
    const int quads = covered < 3 ? 1 : covered - 1;
    const float span = maxAngle * _value;
    const float step = span / static_cast<float>(quads);
    // A thickness above the radius closes the band to a full wedge at the centre.
    const float inner = std::max(0.0f, radius - thickness);
    const engine::Color tint = color();
    for (int i = 0; i <= quads; ++i) {
      // Half the span is subtracted to centre the arc: a span of 90 runs from -45 to 45 degrees.
      const float angle = static_cast<float>(i) * step - span / 2;
      const float u = static_cast<float>(i) / static_cast<float>(quads);
      const engine::Vector2 outer = GetPointOnArc(angle, radius);
      const engine::Vector2 in = GetPointOnArc(angle, inner);
      vh.AddVert({outer.x, outer.y, 0}, tint, {u, 1, 0, 0});
      vh.AddVert({in.x, in.y, 0}, tint, {u, 0, 0, 0});
    }
    for (int k = 0; k < quads; ++k) {
      // Each step added an outer vertex at 2k and an inner one at 2k + 1, so the first quad is 0,
      // 1, 3 and 0, 3, 2.
      vh.AddTriangle(2 * k, 2 * k + 1, 2 * k + 3);
      vh.AddTriangle(2 * k, 2 * k + 3, 2 * k + 2);
    }
  }
  // Outside the condition, so that a fill of 0 also hides the caps.
  UpdateCaps();
}

void UIArcProgress::OnRectTransformDimensionsChange() {
  Graphic::OnRectTransformDimensionsChange();
  if (isActiveAndEnabled()) UpdateCaps();
}

void UIArcProgress::UpdateCaps() {
  if (!leftCap && !rightCap) return;
  if (_value <= 0) {
    if (leftCap) leftCap->gameObject().SetActive(false);
    if (rightCap) rightCap->gameObject().SetActive(false);
    return;
  }
  const float middle = radius - thickness / 2;
  const float half = maxAngle * _value / 2;
  const auto place = [&](engine::RectTransform& cap, float angle) {
    cap.gameObject().SetActive(true);
    cap.SetAnchoredPosition(GetPointOnArc(angle, middle));
    cap.SetSizeDelta({capSize, capSize});
  };
  if (leftCap) place(*leftCap, -half);
  if (rightCap) place(*rightCap, half);
}
