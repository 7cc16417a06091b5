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
  // Runs every frame: it walks the children without gathering them, so an idle frame allocates nothing.
  const auto* column = gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
  engine::Transform& own = transform();
  const auto shownHeight = [](const engine::Transform& child) {
    if (!child.gameObject().activeSelf()) return -1.0f;
    const engine::RectTransform* rect = child.gameObject().rectTransform();
    return rect ? rect->rect().height : 0.0f;
  };
  float total = 0;
  int shown = 0;
  for (int i = 0; i < own.childCount(); ++i)
    if (const float height = shownHeight(own.GetChild(i)); height >= 0) total += height, ++shown;
  const float gaps = column && shown > 1 ? column->spacing * static_cast<float>(shown - 1) : 0;
  const float room = RectTransform().rect().height - gaps;
  // From the top down, an entry keeps its full size while the ones under it still fit at their smallest:
  // the first slots stand where they always stand, and only the entries under them shrink to share what is
  // left, down to the smallest scale. `first` is the child index from which they shrink.
  int first = own.childCount();
  float used = 0;
  if (total > room) {
    float below = total;
    for (first = 0; first < own.childCount(); ++first) {
      const float height = shownHeight(own.GetChild(first));
      if (height < 0) continue;
      below -= height;
      if (used + height + below * kSmallestScale > room) break;
      used += height;
    }
  }
  float rest = 0;
  for (int i = first; i < own.childCount(); ++i) rest += std::max(0.0f, shownHeight(own.GetChild(i)));
  const float shared = rest > 0 ? std::clamp((room - used) / rest, kSmallestScale, 1.0f) : 1.0f;
  _fitScale = first < own.childCount() ? shared : 1.0f;
  for (int i = 0; i < own.childCount(); ++i) {
    engine::Transform& child = own.GetChild(i);
    // A hidden entry comes back at the scale of the shrunk ones.
    const float scale = !child.gameObject().activeSelf() ? _fitScale : (i < first ? 1.0f : shared);
    const engine::Vector3 now = child.localScale();
    if (now.x != scale || now.y != scale) child.SetLocalScale({scale, scale, now.z});
  }
}
