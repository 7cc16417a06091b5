#include "hud/UILiveOpsContainer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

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
