/*
 * Keeps a list of grid elements and puts the enabled ones into equal cells, line after line.
 * Adding or removing an element changes its parent and then runs the layout pass. That pass works
 * in a fixed order: it pins the content to one edge, derives the cell size from the container's
 * length, sizes the content to the number of lines, and finally places each element. A FixedSize
 * grid stops after the content is pinned, so its elements stay where they are.
 */
#include "ui/components/MGridLayout.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {

// Each write of a rectangle's anchors or size tells its subtree; a layout pass over unchanged cells tells
// nothing.
void SetGridCell(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  if (rect.anchorMin() != anchor) rect.SetAnchorMin(anchor);
  if (rect.anchorMax() != anchor) rect.SetAnchorMax(anchor);
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

engine::RectTransform* MGridElement::rectTRef() { return gameObject().rectTransform(); }

void MGridLayout::AddItem(MGridElement& item) {
  items.emplace_back(&item);
  if (engine::RectTransform* rect = item.rectTRef()) {
    rect->SetParent(contentRectT.get(), false);
    // The item is already in the list, so the first one lands at 50 and the second at 100. This is
    // provisional: the layout pass overwrites it whenever it gets as far as placing this item.
    rect->SetAnchoredPosition({static_cast<float>(items.size()) * 50, 0});
    rect->SetLocalScale(engine::Vector3::one());
  }
  Recalculate();
}

void MGridLayout::RemoveItem(MGridElement& item, bool) {
  const auto it = std::find_if(items.begin(), items.end(), [&item](const auto& entry) { return entry.get() == &item; });
  if (it == items.end()) return;
  items.erase(it);
  if (engine::RectTransform* rect = item.rectTRef()) rect->SetParent(nullptr, false);
  Recalculate();
}

void MGridLayout::Recalculate() {
  if (items.empty()) return;
  if (axisDir.x == 0 || axisDir.y == 0) engine::Log::Error("axisDir.xy can't be equal zero!");
  if (!contentRectT) return;
  engine::RectTransform& content = *contentRectT;
  engine::Vector2 anchorMin, anchorMax, contentPivot;
  // With vertical lines the content stretches over its parent's full height and is pinned to one
  // side, so added lines widen it away from that side. An `axisDir.x` of 1 gives a = 0, the left
  // edge; otherwise it is the right edge.
  if (axis == Axis2D::Vertical) {
    const float a = axisDir.x == 1 ? 0.0f : 1.0f;
    anchorMin = {a, 0};
    anchorMax = {a, 1};
    contentPivot = {a, 0.5f};
  } else {
    const float b = axisDir.y == 1 ? 0.0f : 1.0f;
    anchorMin = {0, b};
    anchorMax = {1, b};
    contentPivot = {0.5f, b};
  }
  if (content.anchorMin() != anchorMin) content.SetAnchorMin(anchorMin);
  if (content.anchorMax() != anchorMax) content.SetAnchorMax(anchorMax);
  if (content.pivot() != contentPivot) content.SetPivot(contentPivot);
  // Zero offsets on both sides: no shift and no size beyond the anchors, until the lines size it across.
  if (content.anchoredPosition() != engine::Vector2{}) content.SetAnchoredPosition({});
  if (fillType == FillType::FixedSize) {
    if (content.sizeDelta() != engine::Vector2{}) content.SetSizeDelta({});
    return;
  }
  // Keeps the divisions below from dividing by zero; the corrected value stays in the field.
  fitCount = std::max(fitCount, 1);

  const int m = axis == Axis2D::Horizontal ? 0 : 1;
  const int c = 1 - m;
  const float startMargin[2] = {padding.x, padding.y};
  const float endMargin[2] = {padding.z, padding.w};
  const float containerLength = containerRectT ? (m == 0 ? containerRectT->rect().width : containerRectT->rect().height) : 0;
  engine::Vector2 cell;
  // Margins and gaps come off first and the cells share the rest: a length of 335 with margins of
  // 5, gaps of 5 and six cells gives (335 - 10 - 25) / 6 = 50.
  cell[m] = (containerLength - startMargin[m] - endMargin[m] - spacing[m] * static_cast<float>(fitCount - 1)) /
            static_cast<float>(fitCount);
  cell[c] = setAxisBSize ? axisBSize : cell[m];

  int enabled = 0;
  for (const auto& item : items)
    if (item && item->gridEnabled()) ++enabled;
  // Rounds up, so a partly filled line counts: 7 enabled items at 6 per line give 12 / 6 = 2.
  const int lines = (enabled + fitCount - 1) / fitCount;
  engine::Vector2 size;
  size[c] = startMargin[c] + endMargin[c] + cell[c] * static_cast<float>(lines) + spacing[c] * static_cast<float>(lines - 1);
  if (content.sizeDelta() != size) content.SetSizeDelta(size);

  engine::Vector2 pivot{0.5f, 0.5f};
  if (items.front())
    if (engine::RectTransform* first = items.front()->rectTRef()) pivot = first->pivot();
  int k = 0;
  for (const auto& item : items) {
    if (!item || !item->gridEnabled()) continue;
    engine::RectTransform* rect = item->rectTRef();
    if (!rect) continue;
    int index[2];
    index[m] = k % fitCount;
    index[c] = k / fitCount;
    ++k;
    engine::Vector2 position;
    for (int d = 0; d < 2; ++d) {
      const auto i = static_cast<float>(index[d]);
      // With a centred pivot, a cell of 50, and margin and gap of 5, index 1 gives 5 + 75 + 5 =
      // 85, or -85 when the direction is -1.
      position[d] = static_cast<float>(axisDir[d]) * (startMargin[d] + (pivot[d] + i) * cell[d] + spacing[d] * i);
    }
    SetGridCell(*rect, anchor, cell, position);
  }
}
