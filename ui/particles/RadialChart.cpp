/*
 * Builds the pie from overlapping discs instead of separate wedges: each segment is a full-size
 * radial fill, longer than the one before and drawn behind it, so that only its last slice stays
 * visible. Draw rebuilds everything, and equal indices in _segments and _segmentRootTs belong to
 * the same slice.
 */
#include "ui/particles/RadialChart.h"

#include <fmt/format.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"

void RadialChart::Draw(int segmentCount) {
  _segmentCount = segmentCount;
  for (auto& segment : _segments)
    if (segment) engine::Object::Destroy(segment->gameObject());
  for (auto& root : _segmentRootTs)
    if (root) engine::Object::Destroy(root->gameObject());
  _segments.clear();
  _segmentRootTs.clear();
  // The old segments are already gone by now, so a chart lacking either root ends up empty.
  if (!_rootT || !_segmentRootT) return;
  // The chart's width in world units: its world corners, bottom-left to bottom-right.
  const auto corners = _rootT->GetWorldCorners();
  const float width = (corners[3] - corners[0]).magnitude();
  for (int i = 0; i < segmentCount; ++i) {
    // Names count down while i counts up, to match the sibling order: of 4 segments, i = 0 becomes
    // "segment 3" and ends up behind the others in the child list, which draws it on top.
    const std::string index = std::to_string(segmentCount - 1 - i);
    auto& segmentGo = engine::GameObject::CreateUI(fmt::format("segment {0}", index), _rootT.get());
    auto& rt = *segmentGo.rectTransform();
    rt.SetAsFirstSibling();
    rt.SetLocalScale({1, 1, 1});
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    rt.SetLocalPosition({0, 0, 0});
    auto& image = segmentGo.AddComponent<engine::ui::Image>();
    image.SetSprite(_segmentSprite);
    if (!_segmentColors.empty()) image.SetColor(_segmentColors[i % _segmentColors.size()]);
    image.type = engine::ui::Image::Type::Filled;
    image.fillMethod = engine::ui::Image::FillMethod::Radial360;
    // For 4 segments the fills are 0.25, 0.5, 0.75 and 1.
    image.SetFillAmount(static_cast<float>(i + 1) / static_cast<float>(segmentCount));
    _segments.emplace_back(image);

    auto& rootGo = engine::GameObject::CreateUI(fmt::format("root {0}", index), _segmentRootT.get());
    auto& anchor = *rootGo.rectTransform();
    anchor.SetLocalScale({1, 1, 1});
    anchor.SetAsFirstSibling();
    // Half a slice plus i whole ones: 4 segments give 45, 135, 225 and 315 degrees.
    const float angle = 180.0f / segmentCount + 360.0f / segmentCount * i;
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, {0, 0, 1});
    // The offset points straight down before the turn. A width of 2 with an offset share of 0.6
    // puts the anchor 0.6 units from the root's position.
    anchor.SetPosition(_rootT->position() + turn * engine::Vector3{0, -width / 2 * _segmentRootOffset, 0});
    anchor.SetLocalRotation(turn);
    _segmentRootTs.emplace_back(anchor);
  }
}
