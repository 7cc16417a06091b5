#include "hud/UILiveOpsContainer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"

engine::RectTransform& UILiveOpsContainer::RectTransform() const {
  return *gameObject().rectTransform();
}

void UILiveOpsContainer::SetItemAtSlot(engine::Transform& item, std::int32_t slotIndex) {
  _items[slotIndex].emplace_back(&item);
  _index[&item] = slotIndex;
  item.SetParent(&transform(), false);
  Redraw();
}

void UILiveOpsContainer::RemoveItem(engine::Transform& item) {
  const auto found = _index.find(&item);
  if (found == _index.end()) return;
  auto& list = _items[found->second];
  list.erase(
      std::remove_if(list.begin(), list.end(), [&item](const auto& ref) { return ref.get() == &item; }),
      list.end());
  _index.erase(found);
  if (item.parent() == &transform()) item.SetParent(nullptr, false);
}

void UILiveOpsContainer::Redraw() {
  for (const auto& [order, list] : _items)
    for (const auto& widget : list)
      if (widget && widget->parent() == &transform()) widget->SetAsLastSibling();
}

void UILiveOpsContainer::FitToHeight() {
  const auto* column = gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
  const engine::Transform& own = transform();
  float heights = 0;
  int shown = 0;
  for (int i = 0; i < own.childCount(); ++i) {
    engine::Transform& child = own.GetChild(i);
    if (!child.gameObject().activeSelf()) continue;
    if (const engine::RectTransform* rect = child.gameObject().rectTransform()) heights += rect->rect().height;
    ++shown;
  }
  const float gaps = column && shown > 1 ? column->spacing * static_cast<float>(shown - 1) : 0;
  const float room = RectTransform().rect().height - gaps;
  float scale = 1;
  if (heights > 0 && room < heights) scale = std::max(kSmallestScale, room / heights);
  _fitScale = scale;
  for (int i = 0; i < own.childCount(); ++i) {
    engine::Transform& child = own.GetChild(i);
    const engine::Vector3 now = child.localScale();
    if (now.x != scale || now.y != scale) child.SetLocalScale({scale, scale, now.z});
  }
}
