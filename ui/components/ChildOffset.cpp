/*
 * Two subscriptions drive the component: a list change records starting positions in
 * _initialPositions, and an offset change places the elements from those records. Because the
 * offset is added to the recorded position and not to the current one, repeated changes do not
 * accumulate.
 */
#include "ui/components/ChildOffset.h"

void ChildOffset::OnEnable() {
  listToken_ = RectTransforms.Subscribe([this](const auto&) { OnListChanged(); }, true);
  offsetToken_ = PositionOffset.Subscribe([this](const engine::Vector2&, const engine::Vector2& o) { ApplyOffset(o); }, true);
}

void ChildOffset::OnDisable() {
  RectTransforms.Unsubscribe(listToken_);
  PositionOffset.Unsubscribe(offsetToken_);
  listToken_ = offsetToken_ = 0;
}

void ChildOffset::Restore() {
  // The raw pointer serves only as the key; the stored reference tells whether the element still
  // exists.
  for (auto& [key, entry] : _initialPositions)
    if (entry.first) entry.first->SetAnchoredPosition(entry.second);
}

void ChildOffset::OnListChanged() {
  // Restoring must come first, or an element that stays listed would have its shifted position
  // recorded as its start.
  Restore();
  _initialPositions.clear();
  for (const auto& rect : RectTransforms.Items())
    if (rect) _initialPositions[rect.get()] = {rect, rect->anchoredPosition()};
}

void ChildOffset::ApplyOffset(engine::Vector2 offset) {
  const auto& items = RectTransforms.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& rect = items[i];
    if (!rect) continue;
    const auto it = _initialPositions.find(rect.get());
    if (it == _initialPositions.end()) continue;
    // With an offset of (0, -10), element 2 recorded at (5, 100) goes to (5, 80). Missing elements
    // still use up an index.
    rect->SetAnchoredPosition(it->second.second + offset * static_cast<float>(i));
  }
}

void ChildOffset::Clear() {
  Restore();
  _initialPositions.clear();
  // The list is emptied quietly and listened to anew, as a new list would be.
  RectTransforms.Unsubscribe(listToken_);
  RectTransforms = {};
  listToken_ = RectTransforms.Subscribe([this](const auto&) { OnListChanged(); }, true);
}
