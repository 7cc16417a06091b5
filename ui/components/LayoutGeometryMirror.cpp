/*
 * ApplyGeometry pairs the children of both rectangles by index and writes the source's geometry to
 * the target's, adding one offset worked out for the whole run. It runs on enabling and in both
 * layout passes, and the source is only read.
 */
#include "ui/components/LayoutGeometryMirror.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

void LayoutGeometryMirror::OnEnable() {
  ApplyGeometry();
}

engine::Vector2 LayoutGeometryMirror::GetAlignmentOffset() const {
  if (!_sourceLayout || !_self) return {};
  const float dw = _self->rect().width - _sourceLayout->rect().width;
  const float dh = _self->rect().height - _sourceLayout->rect().height;
  // A target of 400 by 300 over a source of 300 by 200 with alignment 4 (middle centre) shifts the
  // children by (50, -50).
  const int alignment = static_cast<int>(_childAlignment);
  if (alignment < 0 || alignment > 8) {
    engine::Log::Error("ArgumentOutOfRangeException", this);
    return {};
  }
  // Columns left, centre, right; rows upper, middle, lower (down is −y).
  return {dw * 0.5f * static_cast<float>(alignment % 3), -dh * 0.5f * static_cast<float>(alignment / 3)};
}

void LayoutGeometryMirror::ApplyGeometry() {
  if (!_sourceLayout || !_self) return;
  const engine::Vector2 offset = GetAlignmentOffset();
  // Surplus children on either side are left as they are.
  const int count = std::min(_sourceLayout->childCount(), _self->childCount());
  for (int i = 0; i < count; ++i) {
    engine::Transform& s = _sourceLayout->GetChild(i);
    engine::Transform& t = _self->GetChild(i);
    // The casts below are unchecked, so both children must be known to be rectangles first.
    if (!s.IsRectTransform() || !t.IsRectTransform()) continue;
    auto& source = static_cast<engine::RectTransform&>(s);
    auto& target = static_cast<engine::RectTransform&>(t);
    // With both anchors at one point the size delta equals the size, which lets the rectangle's
    // width and height be assigned directly.
    target.SetAnchorMin({0, 1});
    target.SetAnchorMax({0, 1});
    target.SetPivot(source.pivot());
    target.SetAnchoredPosition(source.anchoredPosition() + offset);
    const engine::Rect from = source.rect();
    const engine::Rect own = target.rect();
    // A dimension that is not copied gets the target's own extent.
    target.SetSizeDelta({_copyWidth ? from.width : own.width, _copyHeight ? from.height : own.height});
    target.SetLocalScale(source.localScale());
  }
  if (_copyContainerSize) _self->SetSizeDelta(_sourceLayout->rect().size());
}
